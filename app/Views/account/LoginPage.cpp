#include "app/Views/account/LoginPage.h"

#include "app/Views/account/CompanyEmailPage.h"
#include "app/platform/ILauncher.h"
#include "app/platform/IPlatformSpecific.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/rest/PnsRegisterService.h"
#include "service/rest/ZavoItemManager.h"
#include "service/stores/IPropertyStore.h"
#include "service/stores/LocalStores.h"

#include <QScopeGuard>

namespace zavo {

LoginPage::LoginPage(const PageContext &context, bool isTrySilentLogin)
    : Page(context, "Views/account/LoginPage")
    , m_isTrySilentLogin(isTrySilentLogin)
{
    hideNavigationBar();
    hideBackButton();
}

void LoginPage::OnCreated()
{
    run(CheckLastloginData(m_isTrySilentLogin));
}

void LoginPage::CancelSignIn()
{
    if (!m_isLoading && !signsInSilently())
        return;
    m_signIns.start();
    setLoading(false);
    setState(State::Form);
}

void LoginPage::HandlerOfForgotPassButton()
{
    if (!m_isLoading)
        navigation().push(std::make_shared<ForgotPassword>(pageContext()));
}

int LoginPage::logoMargin() const
{
    return platform().isUwp() ? 30 : 0;
}

void LoginPage::setState(State state)
{
    m_state = state;
    emit stateChanged();
}

void LoginPage::setLoading(bool loading)
{
    m_isLoading = loading;
    emit stateChanged();
}

QCoro::Task<> LoginPage::CheckLastloginData(bool isTrySilentLogin)
{
    // Also when the store fails: the user can still type.
    auto showForm = qScopeGuard([this] { setState(State::Form); });

    const auto logins = co_await stores().logins().GetLastLoginAsync();
    m_userName = logins.isEmpty() ? session().CurrentUserName : logins.first().Name;
    m_password = logins.isEmpty() ? QString() : logins.first().Password;
    emit fieldsChanged();

    // Without a keychain the name is remembered and the password is not: the user types it.
    if (isTrySilentLogin && !m_password.isEmpty()) {
        setState(State::Silent);
        if (co_await TrySingIn(m_signIns.start()))
            showForm.dismiss();
    }
}

QCoro::Task<> LoginPage::signInFromForm()
{
    if (m_isLoading)
        co_return;
    setLoading(true);
    const auto attempt = m_signIns.start();
    // A cancelled attempt leaves the indicator to the next one.
    const auto stop = qScopeGuard([this, &attempt] {
        if (!attempt.isStale())
            setLoading(false);
    });
    co_await TrySingIn(attempt);
}

QCoro::Task<bool> LoginPage::TrySingIn(Newest::Ticket attempt)
{
    const User user{m_userName, m_password};
    std::optional<QString> ErrorMess;
    std::optional<ZAVOUser> signedIn;
    if (!user.CheckInformation()) {
        ErrorMess = Lang::Please_fill_the_fields_correctly();
    } else {
        try {
            signedIn = co_await manager().Login(user, attempt.stopToken());
        } catch (const Error &error) {
            ErrorMess = error.message();
        }
    }
    // After a long sleep a new login page has taken this one's place, and it must be answered.
    if (attempt.isStale() || !isOnStack())
        co_return false;
    if (signedIn)
        session().CurrentUser = signedIn;
    if (ErrorMess) {
        setLoading(false);
        co_await dialogs().alert(Lang::Login_Error(), *ErrorMess, "OK");
        co_return false;
    }

    session().dropUser();
    session().CurrentUserName = user.Username;
    co_await rememberLogin(user);
    co_await RegisterChannelForPushNotifications();
    platform().properties.setValue(PropertyKey::isUserSignedIn, true);
    co_await manager().GetNTFStatusAsync();

    if (isOnStack())
        routes().showTabPage();
    co_return true;
}

QCoro::Task<> LoginPage::rememberLogin(User user)
{
    std::optional<Failure> failure;
    try {
        co_await stores().logins().SaveItemAsync({1, user.Username, user.Password});
    } catch (const Error &error) {
        failure = error.failure();
    }
    if (failure)
        co_await dialogs().reportFailure(*failure);
}

QCoro::Task<> LoginPage::RegisterChannelForPushNotifications()
{
    try {
        QString handle;
        QString pns;
        if (platform().isUwp()) {
            handle = co_await platform().specific.GetNotificationChannelUri();
            pns = PushPlatform::Windows;
        } else if (platform().name == PlatformName::Android || platform().name == PlatformName::iOS) {
            handle = platform().preferences.value(PropertyKey::FcmToken).toString();
            pns = platform().name == PlatformName::Android ? PushPlatform::Android : PushPlatform::Apple;
            if (handle.isEmpty())
                co_return;
        }
        PnsRegisterService service(manager(), platform().preferences);
        co_await service.RegisterAsync(handle, {"generalZavoTag"}, pns);
    } catch (const std::exception &) {
        // Signing in works without push notifications.
    }
}

QCoro::Task<> LoginPage::openRegistration()
{
    if (m_isLoading)
        co_return;
    QUrl admin = platform().server;
    admin.setScheme("https");
    admin.setPath("/admin/");
    if (!co_await platform().launcher.open(admin))
        co_await dialogs().reportFailure({Lang::NoBrowser().arg(admin.toString())});
}

} // namespace zavo
