#include "app/Views/account/AccountOptionPage.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Sender.h"
#include "service/rest/OptionReply.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

QCoro::Task<bool> AccountOptionPage::store(QString key, QString value)
{
    const auto sender = co_await currentSender(&manager());
    if (sender.failure)
        co_return false;
    const ZAVOOption option{.CVView = key, .SortId = sender.value.UserId, .Descript = value};
    const auto reply = co_await manager().UpdateZAVOOptionAsync(option);
    co_return wasUpdated(reply.value);
}

QCoro::Task<> AccountOptionPage::complain(const QString &message)
{
    return dialogs().alert("Error", message, "Cancel");
}

} // namespace zavo
