#pragma once

#include "app/platform/LocalContact.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// A row of a customer's contact list.
struct ContactItem
{
    Q_GADGET
    QML_VALUE_TYPE(contactItem)
    Q_PROPERTY(int index READ Index CONSTANT)
    Q_PROPERTY(QString displayName READ DisplayName CONSTANT)
    Q_PROPERTY(QStringList phoneNumbers READ PhoneNumbers CONSTANT)
    Q_PROPERTY(QStringList emailAddresses READ EmailAddresses CONSTANT)
    Q_PROPERTY(bool isFromService READ isFromService CONSTANT)

public:
    /// Below it, an index is a device contact's position in the list.
    static constexpr int firstServiceIndex = 3000;

    int Index() const { return Id; }
    QString DisplayName() const { return Contact.DisplayName(); }
    QStringList PhoneNumbers() const { return Contact.Phones; }
    QStringList EmailAddresses() const { return Contact.Emails; }
    bool isFromService() const { return Id >= firstServiceIndex; }

    bool operator==(const ContactItem &) const = default;

    int Id = 0;
    LocalContact Contact;
};

} // namespace zavo
