#include "app/Views/account/CompanyEmailPage.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

CompanyEmailPage::CompanyEmailPage(const PageContext &context)
    : Page(context, "Views/account/CompanyEmailPage")
{
}

QCoro::Task<> CompanyEmailPage::send()
{
    auto loading = m_loader.tryHold();
    if (!loading)
        co_return;
    const QString email = m_email;
    const auto companyUser = co_await manager().GetCompanyUser();
    const auto result = co_await (manager().*m_purpose.operation)(companyUser.value.CoToken, email);
    loading.reset();

    if (result.failure)
        co_return co_await dialogs().alert(m_purpose.failureTitle, result.failure->message, m_purpose.button);
    co_await dialogs().alert(m_purpose.successTitle, m_purpose.successMessage, m_purpose.button);
    navigation().close(this);
}

ForgotPassword::ForgotPassword(const PageContext &context)
    : CompanyEmailPage(context)
{
    m_purpose = {
        .operation = &ZavoItemManager::ForgotPassword,
        .heading = "Enter email address for forgotten password",
        .placeholder = "Email Address",
        .successTitle = "Success!",
        .successMessage = "An Email has been sent with access details to this Company ZAVO",
        .failureTitle = "An Error Occurred",
        .button = "OK",
    };
}

AddUserPage::AddUserPage(const PageContext &context)
    : CompanyEmailPage(context)
{
    useSessionLanguage();
    setTitle("New User");
    m_purpose = {
        .operation = &ZavoItemManager::AddAdditionalCompanyUser,
        .heading = "Enter email address of additional company user",
        .placeholder = "New user email",
        .successTitle = Lang::Success(),
        .successMessage = Lang::EmailSentNewUser(),
        .failureTitle = Lang::ErrorOccurred(),
        .button = Lang::OK(),
    };
}

} // namespace zavo
