#include "app/Views/account/ChangeName.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/session/Session.h"

namespace zavo {

ChangeName::ChangeName(const PageContext &context)
    : AccountOptionPage(context, "Views/account/ChangeName")
    , m_name(session().CurrentUser.value_or(ZAVOUser()).FriendlyName)
{
}

QCoro::Task<> ChangeName::change(QString name)
{
    const int user = session().userEpoch;
    const QString problem = "Error updating Name";
    while (!co_await store("Email2", name)) {
        if (isOnStack() || session().userEpoch != user)
            co_return co_await complain(problem);
        // The user has gone back, so this is the only copy of the name.
        if (co_await dialogs().confirmGivingUp({problem}))
            co_return;
    }
    if (session().CurrentUser && session().userEpoch == user)
        session().CurrentUser->FriendlyName = name;
    navigation().close(this);
}

} // namespace zavo
