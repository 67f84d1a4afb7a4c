/*
 * Follows one notification through its life: written and saved as a draft, sent, then answered,
 * forwarded and deleted by its recipient. The steps depend on each other, because each finds its
 * message by the subject in the box where the step before has left it. The helpers settle after a
 * click, so a step starts once the requests of the last one are done.
 */
#include "tests/app/Views/editors/EditorTest.h"

namespace zavo::test {

struct NotificationLife : EditorTest
{
    void use(const QString &button)
    {
        click(button);
        settle();
    }

    void showTabAs(const QString &user)
    {
        signIn(user);
        use("NTFPageTab");
    }

    void open(const QString &box, const QString &subject)
    {
        use(box);
        click(itemWithText(subject, "NTFListView"));
        settle();
    }

    void address(const QString &name)
    {
        use("RecipientText");
        pick(name);
    }
};

TEST_F(NotificationLife, FromDraftToReplyForwardAndDeletion)
{
    // Characters with a meaning in addresses and one outside the basic plane, so that faulty
    // encoding on the way would change the subject.
    const QString subject = "R&D #1 + 😀";
    use("NTFPageTab");
    use("NTFBtnAdd");
    EXPECT_EQ(text("SenderName"), "Dana Demo");
    fill("MessageHeader", subject);
    fill("MessageText", awkwardText);
    address("Selin Şahin");
    use("SaveNotificationButton");

    open("NTFBtnDraft", subject);
    EXPECT_EQ(text("RecipientsList"), "Selin Şahin; ");
    use("SendNotificationButton");
    EXPECT_TRUE(isAtRoot());
    EXPECT_FALSE(shows(subject));

    showTabAs("sales@example.com");
    open("NTFBtnReceived", subject);
    EXPECT_EQ(text("MessageText"), awkwardText);
    use("ReplyNotificationButton");
    use("SendNotificationButton");
    open("NTFBtnReceived", subject);
    use("ForwardNotificationButton");
    address("Måns Öberg");
    use("SendNotificationButton");
    open("NTFBtnReceived", subject);
    use("DeleteNotificationButton");
    EXPECT_TRUE(isAtRoot());
    EXPECT_FALSE(shows(subject));

    // The deletion leaves the recipient's row in place with status 32, while the reply and the
    // forwarded message stand at 8. The limit on id leaves other notifications out.
    EXPECT_THAT(stored("SELECT head, sender, n.status, user, r.status FROM notifications AS n "
                       "JOIN recipients AS r ON notification = id WHERE id > 5 ORDER BY id"),
                ElementsAre(subject + "|1|2|2|32", "Re:" + subject + "|2|2|1|8", "FWD:" + subject + "|2|2|3|8"));
}

} // namespace zavo::test
