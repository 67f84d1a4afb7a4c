/*
 * Builds the four tabs of the home page and decides what they load when the page is created, when
 * it appears and when the tab in front changes. The tabs answer by signals: a chosen letter is
 * remembered here, outdated names reload the tab of their side, and a confirmed filter brings the
 * customers to the front. Recipients and contacts are read beside the tabs, and each read reports
 * its own error.
 */
#include "app/Views/main/MainPage1.h"

#include "app/platform/IContactsManager.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

/// The tabs read their texts as they are made, which is before the constructor's body.
static const PageContext &inSessionLanguage(const PageContext &context)
{
    Lang::setUiCulture(context.manager.session().CurrentLang);
    return context;
}

// Members are made in the order of their declaration. The tabs take a reference to m_options, and
// SettingsPage takes the Busy of CustPage, so both must stay declared before their users.
MainPage1::MainPage1(const PageContext &context)
    : BottomTabbedPage(inSessionLanguage(context))
    , m_options(*this)
    , CustPage(*this, Side::Customer, m_options)
    , ProdPage(*this, Side::Product, m_options)
    , NTFPage(*this)
    , SettingsPage(*this, m_options, *CustPage.loading())
{
    hideBackButton();
    setTabs({&CustPage, &ProdPage, &NTFPage, &SettingsPage});
    setTitle(CustPage.Title);

    connect(this, &MainPage1::CurrentPageChanged, this, &MainPage1::onTabChanged);
    for (const NameTab *tab : {&CustPage, &ProdPage})
        connect(tab, &NameTab::letterChosen, this, [this](const QString &letter) { CurrentFilter = letter; });
    connect(&SettingsPage, &SettingsTab::namesOutdated, this,
            [this](Side side) { (side == Side::Customer ? CustPage : ProdPage).reload(); });
    connect(&SettingsPage, &SettingsTab::filterConfirmed, this, [this] { setCurrentPage(&CustPage); });
}

void MainPage1::OnCreated()
{
    // The customers are not refreshed here; OnAppearing() refreshes whichever name tab is in
    // front.
    SettingsPage.getUserOptions();
    ProdPage.refresh();
    NTFPage.updateHighlight();
    NTFPage.GetNotifications();
    run(alertOnError("Error getting Contacts", Getcontacts()));
    run(alertOnError("Error getting Recipients", GetRecipients()));
}

void MainPage1::OnAppearing()
{
    // Going by way of all names to the same search would lose the user's place in the list.
    const bool searchesAgain = currentPage() == &CustPage && CustPage.hasStoredSearch();
    // Once a letter has been chosen, the customers stay as they are while any are shown. With no
    // letter, or with an empty list, the tab goes back to all names.
    if (!searchesAgain && (CurrentFilter.isEmpty() || CustPage.names()->rowCount() == 0))
        CustPage.showAll();

    if (auto *nameTab = qobject_cast<NameTab *>(currentPage()))
        nameTab->refresh();
    else if (currentPage() == &NTFPage)
        NTFPage.GetNotifications();
    else
        SettingsPage.getUserOptions();
}

void MainPage1::onTabChanged(TabItemPage *previous)
{
    NTFPage.updateHighlight();
    // Leaving the products counts as well as entering them. The customers are not refreshed on a
    // change of tab.
    if (previous == &ProdPage || currentPage() == &ProdPage)
        ProdPage.refresh();
    setTitle(currentPage()->Title);
    emit UpdateIcons();
}

QCoro::Task<> MainPage1::GetRecipients()
{
    // Read once per session: a stored value, even an empty list, ends this early.
    if (session().NTFRecipients)
        co_return;
    const auto recipients = co_await manager().GetRecipients();
    if (isOnStack())
        session().NTFRecipients = recipients.value;
}

QCoro::Task<> MainPage1::Getcontacts()
{
    // Where the platform reads no contacts, m_contacts stays without a value, which differs from
    // an empty address book.
    if (platform().readsDeviceContacts())
        m_contacts = co_await platform().contacts->GetAllContacts();
}

QCoro::Task<> MainPage1::alertOnError(QString title, QCoro::Task<> load)
{
    // C++ allows no co_await inside a catch block, so the text is carried out of it and shown
    // afterwards.
    std::optional<QString> message;
    try {
        co_await load;
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    if (message)
        co_await dialogs().alert(title, *message, "OK");
}

} // namespace zavo
