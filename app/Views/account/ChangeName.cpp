#include "app/Views/account/ChangeName.h"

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
    if (!co_await store("Email2", name))
        co_return co_await complain("Error updating Name");
    if (session().CurrentUser && session().userEpoch == user)
        session().CurrentUser->FriendlyName = name;
    navigation().close(this);
}

} // namespace zavo
