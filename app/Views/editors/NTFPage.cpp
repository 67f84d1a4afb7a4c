#include "app/Views/editors/NTFPage.h"

#include "app/Views/editors/NTFComposing.h"
#include "app/models/RowText.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "app/shell/Routes.h"
#include "app/shell/Sender.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

#include <algorithm>

namespace zavo {

static QString relatedName(const QString &id, const QString &name)
{
    return rowText(id.isEmpty() || name.isEmpty() ? id : name);
}

static bool allAreUsers(const QList<NTFRecipient> &recipients)
{
    return std::all_of(recipients.begin(), recipients.end(), isUser);
}

NTFPage::NTFPage(const PageContext &context, std::shared_ptr<NTF> notification)
    : EditorPage(context, "Views/editors/NTFEntryPage")
    , ThisNTF(std::move(notification))
    , m_mode(NTFMode::of(*ThisNTF))
    , m_id(ThisNTF->NotificationID)
{
    setTitle(m_mode.title);
    if (m_id == NotificationMode::New)
        ThisNTF->MessageHead = ThisNTF->MessageText = "";
    if (!allAreUsers(ThisNTF->SendRecipients))
        setRecipients(*ThisNTF, ThisNTF->SendRecipients);
}

void NTFPage::OnAppearing()
{
    session().CurrentNTF = ThisNTF;
}

QCoro::Task<bool> NTFPage::mayLeave()
{
    // What is under way closes the page when it succeeds, and needs the page when it fails.
    if (m_busy.isActive())
        co_return false;
    // What was not sent becomes a draft once the page is gone.
    co_return true;
}

QCoro::Task<bool> NTFPage::mayQuit()
{
    if (!hasSomethingToLose() || isLetGo())
        co_return true;
    if (!co_await dialogs().confirm(Lang::Warning_(), Lang::CloseUnsentQues(), Lang::Continue_(), Lang::Cancel()))
        co_return false;
    letGo();
    co_return true;
}

void NTFPage::ReplyNotificationClicked()
{
    run(follow(replyTo));
}

void NTFPage::ForwardNotificationClicked()
{
    run(follow(forwardOf));
}

void NTFPage::SelectCust()
{
    if (!m_busy.isActive())
        run(routes().openCustomer(ThisNTF->CustID, ThisNTF->CustName));
}

void NTFPage::SelectProd()
{
    if (!m_busy.isActive())
        run(routes().openProduct(ThisNTF->ProdID, ThisNTF->ProdName));
}

QString NTFPage::customer() const
{
    return relatedName(ThisNTF->CustID, ThisNTF->CustName);
}

QString NTFPage::product() const
{
    return relatedName(ThisNTF->ProdID, ThisNTF->ProdName);
}

NTF NTFPage::withStoredId() const
{
    NTF stored = *ThisNTF;
    stored.NotificationID = m_id;
    return stored;
}

EditorPage::Attempt NTFPage::write()
{
    const auto id = co_await manager().UpdateCreateNTF(withStoredId());
    const auto failure = failureOf(id);
    if (!failure)
        m_id = id.value;
    co_return failure;
}

bool NTFPage::hasSomethingToLose() const
{
    return wasEdited() && !(subject().isEmpty() && text().isEmpty() && ThisNTF->SendRecipients.isEmpty());
}

void NTFPage::OnRescued()
{
    dialogs().alert("Saved", Lang::DraftKept(), Lang::OK());
}

QCoro::Task<> NTFPage::perform(Attempt (NTFPage::*operation)())
{
    const auto hold = m_busy.tryHold();
    if (!hold)
        co_return;
    const auto turn = co_await m_turns;
    if (const auto failure = co_await (this->*operation)())
        co_await dialogs().reportFailure(*failure);
}

EditorPage::Attempt NTFPage::send()
{
    if (!co_await confirmContents())
        co_return std::nullopt;
    if (ThisNTF->SendRecipients.isEmpty()) {
        co_await dialogs().alert("Saved", "This will be saved as a draft", Lang::OK());
        if (subject().isEmpty())
            setSubject("Draft_" + QDate::currentDate().toString("yyMMdd"));
    }
    const auto failure = co_await transmit();
    co_return co_await askWhileClosing(failure, std::bind_front(&NTFPage::transmit, this));
}

EditorPage::Attempt NTFPage::transmit()
{
    std::optional<Failure> failure;
    if (!isStored())
        failure = co_await store();
    if (!failure && !ThisNTF->SendRecipients.isEmpty())
        failure = co_await deliver();
    if (!failure)
        navigation().popToRoot(this);
    co_return failure;
}

EditorPage::Attempt NTFPage::saveDraft()
{
    const auto stored = co_await store();
    const auto failure = co_await askWhileClosing(stored, std::bind_front(&NTFPage::store, this));
    if (!failure)
        navigation().close(this);
    co_return failure;
}

EditorPage::Attempt NTFPage::remove()
{
    const auto mark = std::bind_front(&NTFPage::setStatus, this, deletedStatusOf(*ThisNTF));
    const auto marked = co_await mark();
    const auto failure = co_await askWhileClosing(marked, mark);
    if (!failure) {
        letGo();
        navigation().close(this);
    }
    co_return failure;
}

QCoro::Task<bool> NTFPage::confirmContents()
{
    const bool hasSubject = !subject().isEmpty();
    const bool hasText = !text().isEmpty();
    if (hasSubject && hasText)
        co_return true;
    if (!hasSubject && !hasText) {
        co_await dialogs().alert("No Content", "There is no Subject or Content \r\n This will not be sent.",
                                 Lang::OK());
        co_return false;
    }
    const QString question = hasText ? "There is no Subject \r\nDo you want to send this?"
                                     : "There is no Message Content \r\n Do you want to send this?";
    co_return co_await dialogs().confirm("Are You Sure?", question, Lang::OK(), Lang::Cancel());
}

EditorPage::Attempt NTFPage::deliver()
{
    const QList<NTFRecipient> recipients = ThisNTF->SendRecipients;
    for (const NTFRecipient &recipient : recipients) {
        if (m_reached.contains(recipient.UserId))
            continue;
        std::optional<Failure> failure = checkUser();
        if (!failure)
            failure = failureOf(co_await manager().SendNTF(m_id, recipient.UserId));
        if (failure)
            co_return failure;
        m_reached.insert(recipient.UserId);
    }
    co_return co_await setStatus(NotificationStatus::Sent);
}

EditorPage::Attempt NTFPage::setStatus(int status)
{
    const auto self = co_await currentSender(&manager());
    if (const auto failure = self.failure ? self.failure : checkUser())
        co_return failure;
    co_return failureOf(co_await markOwnSide(&manager(), withStoredId(), self.value.UserId, status));
}

QCoro::Task<> NTFPage::follow(Compose compose)
{
    const auto hold = m_opening.tryHold();
    if (!hold)
        co_return;
    const auto self = co_await currentSender(&manager());
    if (!isInFront() || m_busy.isActive())
        co_return;
    if (self.failure)
        co_return co_await dialogs().reportFailure(*self.failure);
    routes().openNotification(std::make_shared<NTF>(compose(*ThisNTF, self.value)));
}

QCoro::Task<> NTFPage::addRecipient()
{
    const auto hold = m_opening.tryHold();
    if (!hold || m_busy.isActive())
        co_return;
    if (const auto &known = session().NTFRecipients; !known || !allAreUsers(*known)) {
        const auto read = co_await manager().GetRecipients();
        if (!isInFront() || m_busy.isActive())
            co_return;
        if (read.failure)
            co_return co_await dialogs().reportFailure(*read.failure);
        session().NTFRecipients = read.value;
    }

    const QList<NTFRecipient> colleagues = session().NTFRecipients.value_or(QList<NTFRecipient>());
    const auto picked = co_await dialogs().pick(namesOf(colleagues));
    if (!picked)
        co_return;
    NTFRecipient added = colleagues[*picked];
    added.Status = 0;
    setRecipients(*ThisNTF, ThisNTF->SendRecipients + QList{added});
    markEdited();
}

QCoro::Task<> NTFPage::removeRecipient()
{
    QList<NTFRecipient> recipients = ThisNTF->SendRecipients;
    if (recipients.isEmpty() || m_busy.isActive())
        co_return;
    const auto picked = co_await dialogs().pick(namesOf(recipients));
    if (!picked)
        co_return;
    recipients.removeIf([id = recipients[*picked].UserId](auto recipient) { return recipient.UserId == id; });
    setRecipients(*ThisNTF, recipients);
    markEdited();
}

} // namespace zavo
