/*
 * Drives the whole application through its window for the benchmarks. The constructor leaves the
 * login form filled in, so signIn() comes first, then the customer and tab steps; settle() waits
 * for the work that these steps leave running.
 */
#include "bench/Client.h"

#include "app/Views/analysis/CustTabs.h"
#include "bench/Measure.h"

namespace zavo::bench {

// The stores and the folder are declared before the platform that uses them, and the App last, so
// the App is destroyed first.
Client::Client(const QUrl &server)
    : m_addressBook(m_folder.filePath("contacts"))
    , m_platform{
          .properties = m_properties,
          .preferences = m_preferences,
          .credentials = m_credentials,
          .specific = m_pushService,
          .launcher = m_launcher,
          .contacts = &m_addressBook,
          .dataFolder = m_folder.path(),
          .documentsFolder = m_folder.path(),
          .server = server,
      }
{
    m_properties.setValue(PropertyKey::wasCarouselSeen, 10);
    m_app = std::make_unique<App>(m_platform);
    window().show();
    window().requestActivate();
    // Key input goes to the active window, so the form is filled only after this.
    waitUntil([this] { return window().isActive(); }, "The window never became active.");
    fill("Entry_Username", "demo@example.com");
    fill("Entry_Password", "demo");
}

void Client::signIn()
{
    click("Btn_Signin");
}

void Client::openCustomer()
{
    clickText("Alder & Finch Café");
    waitUntil([this] { return dynamic_cast<CustTabs *>(m_app->shell().navigation().top()) != nullptr; },
              "The customer never opened.");
}

void Client::closeCustomer()
{
    click("backButton");
    settle();
}

QList<TabItemPage *> Client::tabs()
{
    // The tabs are read through the page's "tabs" property, so a page without one gives an empty
    // list.
    QList<TabItemPage *> tabs;
    for (const QVariant &tab : m_app->shell().navigation().top()->property("tabs").toList())
        tabs.append(tab.value<TabItemPage *>());
    return tabs;
}

void Client::showTab(const TabItemPage *tab)
{
    // For a tab named "Notes" this clicks "NotesTab", then looks up the item "Notes".
    click(tab->objectName() + "Tab");
    item(tab->objectName());
}

void Client::settle()
{
    // Handlers first, so that the drawing includes what they changed.
    waitUntil([this] { return m_app->shell().handlers().running() == 0; }, "A handler never ended.");
    render();
}

} // namespace zavo::bench
