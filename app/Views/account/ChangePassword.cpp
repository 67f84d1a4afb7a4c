#include "app/Views/account/ChangePassword.h"

#include "app/shell/Navigation.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

ChangePassword::ChangePassword(const PageContext &context)
    : AccountOptionPage(context, "Views/account/ChangePassword")
{
}

QCoro::Task<> ChangePassword::change()
{
    // The password that is checked: the fields stay editable while the service confirms the old one.
    const QString newPassword = m_newPassword;
    if (!co_await CheckInformation())
        co_return;
    if (!co_await store("Pword", newPassword))
        co_return co_await complain("Error updating Password");
    navigation().close(this);
}

QCoro::Task<bool> ChangePassword::CheckInformation()
{
    const User user{session().CurrentUserName, m_oldPassword};
    QString problem;
    if (m_newPassword != m_repeatedPassword) {
        problem = "New Passwords do not match";
    } else if (m_newPassword.size() < 6) {
        problem = "New Password must be at least 6 characters";
    } else if (!user.CheckInformation()) {
        co_return false;
    } else {
        try {
            const ZAVOUser confirmed = co_await manager().Login(user);
            co_return confirmed.token.size() > 2;
        } catch (const Error &error) {
            problem = error.message();
        }
    }
    co_await complain(problem);
    co_return false;
}

} // namespace zavo
