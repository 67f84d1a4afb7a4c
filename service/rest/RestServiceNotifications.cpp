/*
 * Reads notifications, their counts and recipients, and sends or updates them. Two of the reads
 * write the session as well: one stores the four counts, the other the current sender. Both note
 * the user epoch at the call and have it compared when the reply arrives, before anything is
 * stored, so that a late reply does not land in another user's session. The methods that change
 * something share resultIn and answer with a number.
 */
#include "service/rest/RestService.h"

#include "service/rest/Bodies.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

namespace zavo {

namespace {

/// The column "Result" of the given row, or of the first when there are fewer.
Reading<int> resultIn(std::size_t row)
{
    const auto read = [row](const Response &response, int &result) {
        const Reply reply(response.utf8());
        const Table &table = reply.table();
        // Row 1 of a two-row reply is read as asked; with a one-row reply 1 < 1 is false, so row 0
        // is read instead.
        result = table.row(row < table.rowCount() ? row : 0)["Result"].toInt();
    };
    return {.read = read, .refused = -1, .failed = failureCode};
}

} // namespace

Pending<QList<NTF>> RestService::GetNTFAsync(int StatusFilter)
{
    const auto errorRow = [](const Failure &failure) {
        return NTF{.MessageHead = "ERROR { 0 }", .MessageText = failure.message};
    };
    const NTF refused{.MessageHead = "ERROR", .MessageText = "No Notifications"};
    return perform<QList<NTF>>(
        getStandard(53, {QString::number(StatusFilter)}),
        {.read = eachRow(toNotification), .refused = {refused}, .failed = onlyErrorRow(errorRow)});
}

Pending<int> RestService::GetNTFStatusAsync()
{
    // The int result is left alone: the counts go to the session, and the value serves to report
    // -1 on refusal or failure.
    const auto read = [this, epoch = m_session.userEpoch](const Response &response, int &) {
        requireSameUser(m_session, epoch);
        const Reply reply(response.utf8());
        const auto count = [&reply](const char *column) {
            // A reply without rows sets all four counts to zero rather than keeping the old ones.
            return reply.table().rowCount() == 0 ? 0 : reply.firstRow()[column].toInt();
        };
        m_session.NTFRead = count("Read");
        m_session.NTFDraft = count("Draft");
        m_session.NTFunRead = count("Unread");
        m_session.NTFSent = count("Sent");
    };
    return perform<int>(getStandard(58), {.read = read, .refused = -1, .failed = failWith(-1)});
}

Pending<QList<NTFRecipient>> RestService::GetRecipients()
{
    const auto read = [this, epoch = m_session.userEpoch](const Response &response, QList<NTFRecipient> &others) {
        requireSameUser(m_session, epoch);
        const Reply reply(response.utf8());
        const Table &table = reply.table();
        for (std::size_t index = 0; index < table.rowCount(); ++index) {
            const Row row = table.row(index);
            // A row with Sender 1 goes to the session and not to the list. With several such rows
            // the last one stays; with none, CurrentSender keeps its earlier value.
            if (row["Sender"].toInt() == 1)
                m_session.CurrentSender = toColleague(row);
            else
                others.append(toColleague(row));
        }
    };
    const auto entry = [](const QString &name) { return NTFRecipient{-1, "-", name}; };
    // The message stands in the place of a name, so it is cut to maxPlaceholderName characters.
    const auto errorRow = [entry](const Failure &failure) { return entry(failure.message.left(maxPlaceholderName)); };
    return perform<QList<NTFRecipient>>(
        getStandard(102), {.read = read, .refused = {entry("No Recipients")}, .failed = onlyErrorRow(errorRow)});
}

Pending<QList<NTFRecipient>> RestService::GetNTFRecipients(int ThisNTFID)
{
    // -2 in the first and last fields marks a failure, -1 a refusal.
    const auto errorRow = [](const Failure &failure) { return NTFRecipient{-2, failure.message, "", -2}; };
    const NTFRecipient refused{-1, " Request was not successful.", "", -1};
    return perform<QList<NTFRecipient>>(
        get(57, {QString::number(ThisNTFID)}),
        {.read = eachRow(toParty), .refused = {refused}, .failed = onlyErrorRow(errorRow)});
}

Pending<int> RestService::UpdateCreateNTFAsync(const NTF &ThisNTF)
{
    return perform(post(50, {}, toJson(ThisNTF)), resultIn(0));
}

Pending<int> RestService::SendNTFAsync(int NTFID, int RecipientID)
{
    return perform(post(51, {QString::number(NTFID), QString::number(RecipientID)}, Body::empty), resultIn(1));
}

Pending<int> RestService::UpdateNTFStatusAsync(int NTFID, int SenderID, int RecipientID, int Status)
{
    // The request takes these by position, and four ints look alike, so a swap would still
    // compile.
    const QStringList paras{QString::number(NTFID), QString::number(SenderID), QString::number(RecipientID),
                            QString::number(Status)};
    return perform(post(52, paras, Body::empty), resultIn(0));
}

} // namespace zavo
