#pragma once

#include "app/Views/analysis/ContactItem.h"
#include "app/Views/analysis/Messaging.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"

#include <QVariant>

namespace zavo {

/// A customer's people: the device contacts linked to it, then those that the service keeps.
class ContactsTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactsTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QVariantList items READ itemValues NOTIFY itemsChanged)
    Q_PROPERTY(bool isLoaded MEMBER m_isLoaded NOTIFY itemsChanged)

public:
    ContactsTab(PagePart &owner, const Subject &customer);

    void GetContactsList() { run(rebuild()); }

    /// The line of the row's phone numbers or e-mail addresses.
    Q_INVOKABLE void PhonePressedHandler(int row, int line);
    Q_INVOKABLE void EmailPressedHandler(int row, int line);
    Q_INVOKABLE void ContactEditHandler(int index);
    void OnAddContactClicked();

signals:
    void itemsChanged();

private:
    QVariantList itemValues() const;

    QCoro::Task<> rebuild();
    QCoro::Task<QList<LocalContact>> linkedContacts(QList<CustomerContact> links) const;
    QCoro::Task<> SendEmail(const QString &email);

    QString m_customerId;
    Messaging m_messaging;
    ToolbarItem m_addItem;
    QList<ContactItem> m_items;
    bool m_isLoaded = false;
    Newest m_rebuilds;
};

} // namespace zavo
