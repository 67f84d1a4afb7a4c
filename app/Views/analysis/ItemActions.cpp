/*
 * Builds the list of actions for one analysis item: the customer's contacts first, then the
 * related product or customer if the item names one, then five entries that are there for every
 * item. With two contacts and a related record that makes eight.
 */
#include "app/Views/analysis/ItemActions.h"

#include "service/Resources/Lang.h"

namespace zavo {

QList<ActionItem> actionsFor(const Subject &subject, const ZAVOStrings &item, const QList<QuickContact> &contacts)
{
    const bool isCustomer = subject.side == Side::Customer;
    QList<ActionItem> actions;
    // Entries of different kinds share an ActionID, such as 12 for a contact and for a blank
    // email, so ActionType is what tells them apart.
    const auto offer = [&](int id, int kind, const QString &icon, const QString &caption, const QString &summary) {
        actions.append({.ActionID = id,
                        .ActionType = kind,
                        .ActionIcon = icon,
                        .CustID = subject.id,
                        .CName = caption,
                        .ActionSummary = summary});
    };

    for (const QuickContact &contact : contacts) {
        if (contact.isPhone())
            offer(12, ActionKind::CallContact, "phone", contact.ContactPoint, contact.ToString());
        else
            offer(12, ActionKind::EmailContact, contact.isEmail() ? "mail" : "contacts", contact.ContactPoint,
                  contact.ToString());
    }

    // An item on a customer's page points to a product, and one on a product's page to a customer.
    const QString &relatedId = isCustomer ? item.Prelated : item.CRelated;
    if (!relatedId.isEmpty() && !item.RelatedName.isEmpty()) {
        offer(14, ActionKind::OpenRelated, isCustomer ? "products" : "customers",
              Lang::Open_() + ' ' + item.RelatedName,
              isCustomer ? Lang::NavigatetoProduct() : Lang::NavigatetoCustomer());
        // offer() fills in the id of the page's own subject; this entry has to carry the related
        // one, so it is changed before anything else is appended.
        actions.last().CustID = relatedId;
        actions.last().Description = item.RelatedName;
    }

    offer(14, ActionKind::AddNote, "addnote", isCustomer ? Lang::AddNote() : Lang::Add_Note(),
          Lang::Clickaddnote() + ' ' + subject.name);
    offer(13, ActionKind::Notification, "reminder", Lang::Add_Notification(), Lang::ClickAddNotification());
    offer(10, ActionKind::HideItem, "open_eye", Lang::HideItem(), Lang::ClickHideZAVO());
    offer(12, ActionKind::BlankEmail, "mail", Lang::SendEmail(), isCustomer ? Lang::ClickopenEmail() : QString());
    offer(isCustomer ? 15 : 12, ActionKind::Home, "home", Lang::HomePage(),
          isCustomer ? Lang::ClicktoHome() : QString());
    return actions;
}

} // namespace zavo
