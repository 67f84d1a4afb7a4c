#include "app/Views/analysis/ActionListView.h"

#include "app/Views/analysis/ItemActions.h"
#include "app/Views/analysis/ItemClass.h"
#include "app/models/RowText.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Images.h"
#include "app/shell/Navigation.h"
#include "app/shell/Routes.h"
#include "app/shell/Sender.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

ActionListView::ActionListView(const PageContext &context, const Subject &subject, ZAVOStrings item,
                               QList<ActionItem> actions)
    : Page(context, "Views/analysis/ActionListView")
    , m_subject(subject)
    , m_item(std::move(item))
    , Actions(std::move(actions))
    , m_messaging(*this)
    , m_notes(*this, subject)
{
    setTitle(Lang::ActionsFor() + (isCustomer() ? " " : "") + subject.name);
}

void ActionListView::Handle_ItemTapped(int row)
{
    const ActionItem action = Actions.value(row);
    switch (action.ActionType) {
    case ActionKind::EmailContact:
        run(SendEmail(action.CName));
        return navigation().popToRoot(this);
    case ActionKind::CallContact:
        run(PhoneCall(action.CName));
        return navigation().close(this);
    case ActionKind::BlankEmail:
        run(SendBlankEmail(placeholderAddress));
        return navigation().close(this);
    case ActionKind::HideItem:
        runSave(Zavo_Hide(action.CustID));
        return navigation().close(this);
    case ActionKind::Notification:
        return run(Zavo_Reminder());
    case ActionKind::AddNote:
        return m_notes.add(m_item, Lang::Add_Note(), (isCustomer() ? Lang::Customer() : Lang::Product()) + ':');
    case ActionKind::OpenRelated:
        return run(isCustomer() ? routes().openProduct(action.CustID, action.Description)
                                : routes().openCustomer(action.CustID, action.Description));
    case ActionKind::Home:
        return navigation().popToRoot(this);
    default:
        return;
    }
}

QColor ActionListView::classColour() const
{
    return ItemClass::of(m_item).colour;
}

QColor ActionListView::itemTextColour() const
{
    return ItemClass::of(m_item).wantsBlackText ? QColor(Qt::black) : QColor(0x4B, 0x4C, 0x4C);
}

QVariantList ActionListView::actionRows() const
{
    const ImageSourceForUWPConverter images(platform());
    QVariantList rows;
    for (const ActionItem &action : Actions) {
        rows.append(QVariantMap{
            {"icon", images.Convert(action.ActionIcon)},
            {"caption", rowText(action.CName)},
            {"summary", rowText(action.ActionSummary)},
        });
    }
    return rows;
}

QCoro::Task<> ActionListView::SendEmail(const QString &address)
{
    return m_messaging.sendEmail(address, Lang::EmailContact(), Lang::WantSendEmail() + ' ' + address + " ?");
}

QCoro::Task<> ActionListView::SendBlankEmail(const QString &address)
{
    return m_messaging.sendEmail(address, Lang::SendEmail(), Lang::SendEmailQuestion());
}

QCoro::Task<> ActionListView::PhoneCall(const QString &number)
{
    if (!platform().canDial())
        return m_messaging.reportNoTelephone();
    return m_messaging.phoneCall(number);
}

QCoro::Task<> ActionListView::Zavo_Hide(QString id)
{
    const auto hidden = co_await manager().HideItem(id, m_item);
    if (hidden.failure)
        co_await dialogs().reportFailure(*hidden.failure);
}

QCoro::Task<> ActionListView::Zavo_Reminder()
{
    const auto sender = co_await currentSender(&manager());
    if (!isInFront())
        co_return;
    if (sender.failure)
        co_return co_await dialogs().reportFailure(*sender.failure);

    const auto notification = std::make_shared<NTF>();
    notification->NotificationID = NotificationMode::AboutItem;
    notification->SourceID = sourceIdOf(session(), sender.value);
    notification->Source = sender.value;
    notification->Sender = sender.value.Name;
    notification->Recipient = "";
    notification->Created = QDateTime::currentDateTime();
    notification->MessageHead = "Re: " + m_subject.name;
    notification->MessageText = m_item.Description;
    (isCustomer() ? notification->CustID : notification->ProdID) = m_subject.id;
    (isCustomer() ? notification->CustName : notification->ProdName) = m_subject.name;
    session().CurrentNTF = notification;
    routes().openNotification(notification);
}

} // namespace zavo
