/*
 * Lets users write messages to each other, with drafts, delivery and a state for each side. A
 * notification holds the sender's state, and each row in recipients holds that of one addressee.
 * store() saves a draft with its recipients, send() delivers it to one recipient per call, and
 * changeState() then moves the sender's or the recipient's own state. The box and the counters are
 * worked out from these states on each request.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"

namespace zavo::sandbox {
namespace {

/// The first three are the sender's, the others a recipient's. The recipients of a draft are at Draft too.
enum State { Draft = 1, Sent = 2, DeletedBySender = 4, Unread = 8, Read = 16, DeletedByRecipient = 32 };

// The client's numbers for the boxes, which are not states: box 3 shows what is in state 2.
enum Box { DraftBox = 1, SentBox = 3, ReceivedBox = 8 };

QByteArray colleagues(const Call &call)
{
    return reply(call.database.query(
        "SELECT id AS UserID, email AS Email, name AS EmailFrom, id = :user AS Sender FROM users ORDER BY id",
        {{":user", call.user}}));
}

QByteArray box(const Call &call)
{
    const int box = call.integer("Para1");
    require(box == DraftBox || box == SentBox || box == ReceivedBox, "There is no such box.");
    // Both queries give an id and a state, which the CTE names, so the rest of the statement
    // serves all three boxes.
    const QString copies = box == ReceivedBox
                               ? "SELECT notification, status FROM recipients WHERE user = :user AND status & :states"
                               : "SELECT id, status FROM notifications WHERE sender = :user AND status & :states";
    // The received box uses 8 | 16 = 24. A read copy (16) matches, while a deleted one (32) and
    // one still at Draft (1) give 0 and are left out.
    const int states = box == ReceivedBox ? Unread | Read : box == SentBox ? Sent : Draft;
    // Customer and product are left joins, since a notification may have neither. SourceTypeID
    // runs through 1 to 3 by sender: senders 1, 2, 3 and 4 give 1, 2, 3 and 1.
    return reply(call.database.query(QString(R"(
        WITH copies (id, state) AS (%1)
        SELECT n.id AS NotificationID, n.sender AS SenderID, state AS Notification_StatusID, 1 AS TypeID,
               time AS TimeSent, customer AS CustID, product AS ProdID, coalesce(customers.name, '') AS CustName,
               coalesce(products.name, '') AS ProdName, head AS MessageHead, text AS MessageText,
               users.email AS Sender, users.name AS NameFrom, (n.sender - 1) % 3 + 1 AS SourceTypeID,
               (SELECT coalesce(group_concat(email, '; '), '') FROM recipients JOIN users ON users.id = user
                WHERE notification = n.id) AS Recipient
        FROM copies JOIN notifications AS n USING (id) JOIN users ON users.id = n.sender
             LEFT JOIN customers ON customers.code = customer LEFT JOIN products ON products.code = product
        ORDER BY time DESC, n.id DESC)")
                                         .arg(copies),
                                     {{":user", call.user}, {":states", states}}));
}

QByteArray counters(const Call &call)
{
    // UNION ALL keeps equal states as separate rows; a plain UNION would merge them and no count
    // could pass 1. The lower limit on recipients keeps copies of unsent drafts out of the Draft
    // count, which is meant for the user's own.
    return reply(call.database.query(
        R"(
        WITH copies AS (SELECT status FROM recipients WHERE user = :user AND status >= :unread
                        UNION ALL SELECT status FROM notifications WHERE sender = :user)
        SELECT count(*) FILTER (WHERE status = :read) AS Read, count(*) FILTER (WHERE status = :draft) AS Draft,
               count(*) FILTER (WHERE status = :unread) AS Unread, count(*) FILTER (WHERE status = :sent) AS Sent
        FROM copies)",
        {{":user", call.user},
         {":read", int{Read}},
         {":draft", int{Draft}},
         {":unread", int{Unread}},
         {":sent", int{Sent}}}));
}

bool isSender(const Call &call, int id)
{
    return call.database
        .value("SELECT 1 FROM notifications WHERE id = :id AND sender = :user", {{":id", id}, {":user", call.user}})
        .isValid();
}

// Without a row the value is invalid and toInt() gives 0, so a stranger fails like a recipient
// whose copy is still at Draft. A copy that the recipient has deleted still counts as received.
bool hasReceived(const Call &call, int id)
{
    return call.database
               .value("SELECT status FROM recipients WHERE notification = :id AND user = :user",
                      {{":id", id}, {":user", call.user}})
               .toInt()
           >= Unread;
}

QByteArray recipients(const Call &call)
{
    const int id = call.integer("Para1");
    // Those named in a draft cannot see its recipients until their own copy is delivered.
    requireFound(isSender(call, id) || hasReceived(call, id), "notification");
    return reply(call.database.query(R"(
        SELECT user AS Notification_UserID, email AS Email, name AS EmailFrom, status AS Notification_StatusID
        FROM recipients JOIN users ON id = user WHERE notification = :id ORDER BY recipients.rowid)",
                                     {{":id", id}}));
}

/// A copy that was delivered already keeps its state.
void address(const Call &call, int id, int recipient, int state)
{
    require(call.database.value("SELECT 1 FROM users WHERE id = :id", {{":id", recipient}}).isValid(),
            "There is no such recipient.");
    // The larger state wins: a copy at Draft (1) that is sent becomes Unread (8), while one at
    // Read (16) stays Read when it is sent or stored again. The conflict arises when the
    // notification already has a row for this recipient.
    call.database.execute(R"(
        INSERT INTO recipients VALUES (:id, :recipient, :state)
        ON CONFLICT DO UPDATE SET status = max(status, excluded.status))",
                          {{":id", id}, {":recipient", recipient}, {":state", state}});
}

QByteArray store(const Call &call)
{
    const Record notification = call.record();
    const int given = notification.integer("NotificationID");
    // One statement creates or updates. An id of 0 or less becomes NULL, so the database assigns a
    // new one. A positive id yields a row only if it is the user's own draft; that row then
    // conflicts with the stored one and updates it. For any other id nothing is selected or
    // returned, and the check below fails.
    const QVariant id = call.database.value(R"(
        INSERT INTO notifications
        SELECT iif(:id > 0, :id, NULL), :user, :draft, :head, :text, :customer, :product, :now
        WHERE :id <= 0 OR EXISTS (SELECT 1 FROM notifications WHERE id = :id AND sender = :user AND status = :draft)
        ON CONFLICT DO UPDATE SET head = :head, text = :text, customer = :customer, product = :product, time = :now
        RETURNING id)",
                                            {{":id", given},
                                             {":user", call.user},
                                             {":draft", int{Draft}},
                                             {":head", notification.text("MessageHead")},
                                             {":text", notification.text("MessageText")},
                                             {":customer", notification.text("CustID")},
                                             {":product", notification.text("ProdID")},
                                             {":now", timestamp()}});
    requireFound(id.isValid(), "draft");

    // Removing the copies at Draft before adding the list again drops the recipients whom the user
    // has taken out. Copies already delivered are kept.
    call.database.execute("DELETE FROM recipients WHERE notification = :id AND status = :draft",
                          {{":id", id}, {":draft", int{Draft}}});
    for (const Record &recipient : notification.records("SendRecipients"))
        address(call, id.toInt(), recipient.integer("UserId"), Draft);
    return reply("Result", id);
}

QByteArray send(const Call &call)
{
    const int id = call.integer("Para1");
    requireFound(isSender(call, id), "notification");
    // Only the recipient's copy changes here. The notification itself leaves Draft through
    // changeState() with Sent.
    address(call, id, call.integer("Para2"), Unread);
    // Clients read this result from the second row.
    return reply(Table{{"Result"}, {{1}, {1}}});
}

QByteArray changeState(const Call &call)
{
    const int id = call.integer("Para1");
    const int sender = call.integer("Para2");
    const int recipient = call.integer("Para3");
    const int state = call.integer("Para4");
    const QVariantMap change{{":id", id}, {":user", call.user}, {":state", state}};
    // A recipient of 0 means that the caller acts as the sender; otherwise the caller must be that
    // recipient. Neither can set Draft, so a sent notification does not become a draft again.
    if (recipient == 0) {
        require(sender == call.user && (state == Sent || state == DeletedBySender), "A sender cannot do that.");
        // The UPDATE below matches on the id alone, so this check is what limits it to the
        // sender's own notifications.
        requireFound(isSender(call, id), "notification");
        call.database.execute("UPDATE notifications SET status = :state WHERE id = :id", change);
    } else {
        require(recipient == call.user && (state == Unread || state == Read || state == DeletedByRecipient),
                "A recipient cannot do that.");
        // Keeps a recipient from changing a copy that has not been delivered yet.
        requireFound(hasReceived(call, id), "notification");
        call.database.execute("UPDATE recipients SET status = :state WHERE notification = :id AND user = :user",
                              change);
    }
    return done();
}

} // namespace

Endpoints notificationEndpoints()
{
    return {
        {Get, 102, colleagues}, {Get, 53, box},   {Get, 58, counters},     {Get, 57, recipients},
        {Post, 50, store},      {Post, 51, send}, {Post, 52, changeState},
    };
}

} // namespace zavo::sandbox
