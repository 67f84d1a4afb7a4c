#pragma once

#include "app/models/RowText.h"
#include "app/platform/LocalContact.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// A row of a customer's contact list.
struct ContactItem
{
    Q_GADGET
    QML_VALUE_TYPE(contactItem)
    Q_PROPERTY(int index MEMBER Index CONSTANT)
    Q_PROPERTY(QString displayName READ DisplayName CONSTANT)
    Q_PROPERTY(QStringList phoneNumbers READ PhoneNumbers CONSTANT)
    Q_PROPERTY(QStringList emailAddresses READ EmailAddresses CONSTANT)
    Q_PROPERTY(bool isFromService READ isFromService CONSTANT)

public:
    /// The service's rows are counted from here, the device's contacts from 0.
    static constexpr int firstServiceIndex = 3000;

    QString DisplayName() const { return rowText(Contact.DisplayName()); }
    /// As the card shows them; a press names the line by its position.
    QStringList PhoneNumbers() const { return rowsOf(Contact.Phones); }
    QStringList EmailAddresses() const { return rowsOf(Contact.Emails); }
    bool isFromService() const { return Index >= firstServiceIndex; }

    bool operator==(const ContactItem &) const = default;

    int Index = 0; ///< The row's position, from firstServiceIndex on for the service's rows.
    LocalContact Contact;

private:
    static QStringList rowsOf(QStringList texts)
    {
        for (QString &text : texts)
            text = rowText(text);
        return texts;
    }
};

} // namespace zavo
