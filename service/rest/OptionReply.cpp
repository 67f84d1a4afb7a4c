/*
 * Looks at "Updated" in the reply's first row, where nothing but the exact text "1" counts as
 * stored.
 */
#include "service/rest/OptionReply.h"

#include "service/transport/Failure.h"
#include "service/transport/Reply.h"

namespace zavo {

bool wasUpdated(const QString &replyText)
{
    try {
        return Reply(replyText.toUtf8()).firstRow()["Updated"].text() == "1";
    } catch (const Error &) {
        return false;
    }
}

} // namespace zavo
