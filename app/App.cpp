#include "app/App.h"

#include "app/Views/account/ChangeName.h"
#include "app/Views/account/ChangePassword.h"
#include "app/Views/account/CompanyEmailPage.h"
#include "app/Views/account/IntroCarouselPage.h"
#include "app/Views/account/LoginPage.h"
#include "app/Views/analysis/AnalysisSide.h"
#include "app/Views/analysis/CustTabs.h"
#include "app/Views/analysis/ProdTabs.h"
#include "app/Views/contacts/ContactPage.h"
#include "app/Views/editors/NTFPage.h"
#include "app/Views/editors/Notes.h"
#include "app/Views/editors/ReminderPage.h"
#include "app/Views/main/MainPage1.h"
#include "service/Resources/Lang.h"
#include "service/rest/RestService.h"
#include "service/stores/IPropertyStore.h"

#include <QCoreApplication>
#include <QPointer>

using namespace std::chrono_literals;

namespace zavo {

App::App(const Platform &platform, std::chrono::milliseconds requestTimeout)
    : ZAVOManager(restServiceAt(ServerAddress::parse(platform.server.toString()), requestTimeout))
    , m_stores(platform.storeFolder(), platform.credentials)
    , m_shell(platform)
    , m_context{ZAVOManager, m_stores, platform, m_shell.navigation(), m_shell.dialogs(), m_shell.handlers(), *this}
{
    platform.properties.setValue("LabelVisibilityMode", "labeled");
    QObject::connect(&m_shell, &Shell::closingOverdue, &m_shell, [this] { ZAVOManager.cancelRequests(); });
    showFirstPage();
}

App::~App()
{
    // Handlers hold on to their pages and use the members, so they have to run out first.
    m_shell.shutDown();
    ZAVOManager.abortRequests();
    while (m_shell.handlers().running() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void App::OnSleep()
{
    ZAVOManager.session().Sleeptime = QDateTime::currentDateTime();
}

void App::OnResume()
{
    const std::chrono::milliseconds away(ZAVOManager.session().Sleeptime.msecsTo(QDateTime::currentDateTime()));
    if (away >= 10min) {
        m_shell.popups().closeAll();
        showLoginPage(false);
    }
}

void App::showFirstPage()
{
    constexpr int carouselLaunches = 10;
    IPropertyStore &properties = m_context.platform.properties;

    const QVariant counter = properties.value(PropertyKey::wasCarouselSeen);
    const int launch = counter.isValid() ? std::min(counter.toInt(), INT_MAX - 1) + 1 : 0;
    properties.setValue(PropertyKey::wasCarouselSeen, launch);
    if (launch < carouselLaunches)
        return showInitialCarouselPage();

    const QVariant signedIn = properties.value(PropertyKey::isUserSignedIn);
    showLoginPage(signedIn.typeId() == QMetaType::Bool && signedIn.toBool());
}

void App::showInitialCarouselPage()
{
    setRoot(std::make_shared<IntroCarouselPage>(m_context));
}

void App::showLoginPage(bool isTrySilentLogin)
{
    setRoot(std::make_shared<LoginPage>(m_context, isTrySilentLogin));
}

void App::showTabPage()
{
    setRoot(std::make_shared<MainPage1>(m_context));
}

void App::setRoot(std::shared_ptr<Page> page)
{
    m_shell.makeWindowFor(*page);
    m_shell.navigation().setRoot(std::move(page));
}

void App::replaceWithLogin(Page *page)
{
    m_shell.navigation().replace(page, std::make_shared<LoginPage>(m_context, false));
}

void App::openChangeName()
{
    push<ChangeName>();
}

void App::openChangePassword()
{
    push<ChangePassword>();
}

void App::openAddUser()
{
    push<AddUserPage>();
}

QCoro::Task<> App::openCustomer(QString id, QString name, std::optional<bool> isProspect)
{
    const bool isListedAsProspect = ZAVOManager.session().prospectIds.contains(id);
    return openAnalysis({Side::Customer, std::move(id), std::move(name), isProspect.value_or(isListedAsProspect)});
}

QCoro::Task<> App::openProduct(QString id, QString name)
{
    return openAnalysis({Side::Product, std::move(id), std::move(name)});
}

void App::openCustomerAtOnce(const QString &id, const QString &name, bool isProspect)
{
    Lang::setUiCulture(ZAVOManager.session().CurrentLang);
    push<CustTabs>(Subject{Side::Customer, id, name, isProspect}, Analysis());
}

QCoro::Task<> App::openAnalysis(Subject subject)
{
    const QPointer<Page> opener = m_shell.navigation().top();
    const auto read = co_await readItems(ZAVOManager, subject);
    if (!opener || !opener->isInFront())
        co_return;

    Lang::setUiCulture(ZAVOManager.session().CurrentLang);
    if (subject.side == Side::Customer)
        push<CustTabs>(subject, read.value);
    else
        push<ProdTabs>(subject, read.value);
}

void App::openNotification(std::shared_ptr<NTF> notification)
{
    if (notification)
        push<NTFPage>(std::move(notification));
}

void App::openNote(const NoteEditing &editing)
{
    // Without an id it is the placeholder of a failed request, and its text is the reason.
    if (editing.note.NoteID <= 0)
        m_shell.dialogs().reportFailure({editing.note.CVNote});
    else
        push<Notes>(editing);
}

void App::openReminder(const std::optional<Reminder> &reminder)
{
    if (reminder && reminder->Reminderid <= 0)
        m_shell.dialogs().reportFailure({Lang::ReminderNotCreated()});
    else
        push<ReminderPage>(reminder);
}

void App::openContact(const QString &customerId, const std::optional<LocalContact> &contact)
{
    push<ContactPage>(customerId, contact);
}

} // namespace zavo
