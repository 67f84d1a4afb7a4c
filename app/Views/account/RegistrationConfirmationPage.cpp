#include "app/Views/account/RegistrationConfirmationPage.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

RegistrationConfirmationPage::RegistrationConfirmationPage(const PageContext &context, const QString &email)
    : Page(context, "Views/account/RegistrationConfirmationPage")
    , Email(email)
{
    setTitle("Email Verification");
    hideBackButton();
}

void RegistrationConfirmationPage::HandlerOfCancelButton()
{
    if (!IsLoading())
        GoBack();
}

void RegistrationConfirmationPage::GoBack()
{
    navigation().popToRoot(this);
}

QCoro::Task<> RegistrationConfirmationPage::verify()
{
    if (m_code.isEmpty())
        co_return co_await dialogs().alert("Warning", "Enter confirmation code before continuing.", "OK");

    auto loading = m_loader.tryHold();
    if (!loading)
        co_return;
    const auto details = co_await manager().VerifyCompanyRegistration(Email, m_code);
    loading.reset();

    if (details.failure)
        co_return co_await dialogs().alert("Error", details.failure->message, "OK");
    ShowSucceededConfirmationInfo(*details.value);
}

void RegistrationConfirmationPage::ShowSucceededConfirmationInfo(const CompanyRegistrationDetails &details)
{
    const auto shown = [](const QString &value) { return value.isEmpty() ? QString("N/A") : value; };
    setTitle("Registration finished");
    m_databaseName = shown(details.Database);
    m_adminLogin = shown(details.DBO_User);
    m_companyToken = shown(details.Token);
    m_succeeded = true;
    emit resultChanged();
}

} // namespace zavo
