#include "app/Views/main/AddNewProspect.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

AddNewProspect::AddNewProspect(const PageContext &context)
    : Page(context, "Views/main/AddNewProspect")
{
    useSessionLanguage();
    setTitle(Lang::AddNewProspect());
}

QCoro::Task<> AddNewProspect::confirmAndCreate(QString name)
{
    if (m_creating.isActive())
        co_return;
    if (co_await dialogs().confirm(Lang::Warning_(), Lang::AddNewProspectQues(), Lang::Continue_(), Lang::Cancel()))
        runSave(create(name));
}

QCoro::Task<> AddNewProspect::create(QString name)
{
    const auto hold = m_creating.hold();
    const int user = session().userEpoch;
    while (const auto failure = (co_await manager().CreateProspectAsync(name)).failure) {
        if (isOnStack() || session().userEpoch != user)
            co_return co_await dialogs().reportFailure(*failure);
        // The user has gone back, so this is the only copy of the name.
        if (co_await dialogs().confirmGivingUp(*failure))
            co_return;
    }

    session().UpdateCustList = 1;
    navigation().close(this);
}

} // namespace zavo
