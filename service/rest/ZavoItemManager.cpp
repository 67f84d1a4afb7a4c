#include "service/rest/ZavoItemManager.h"

#include "service/Resources/Lang.h"

#include <utility>

namespace zavo {

ZavoItemManager::ZavoItemManager(const MakeService &makeService)
    : m_service(makeService(m_session))
{
}

ZavoItemManager::~ZavoItemManager()
{
    // While the manager is still whole: the waiters may use it as they wind up.
    abortRequests();
}

Pending<QList<Reminder>> ZavoItemManager::GetReminders()
{
    Lang::setUiCulture(m_session.CurrentLang);
    return restService().GetRemindersAsync(m_session.ShowCurrentReminders ? ReminderListFilter::Current
                                                                          : ReminderListFilter::Default);
}

} // namespace zavo
