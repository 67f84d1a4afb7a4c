/*
 * Holds the contact form's inputs as objects that QML edits directly: three names as properties,
 * and phones and e-mails as list models. The page reads them back through IsValid() and
 * toContact() when the user saves.
 */
#pragma once

#include "app/platform/LocalContact.h"

#include <QStringListModel>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// The phone rows or the e-mail rows of the contact form.
class FieldRows : public QStringListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a form")

public:
    using QStringListModel::QStringListModel;

    // Appends a blank row, which must be filled or removed before the form is valid.
    Q_INVOKABLE void HandlerOfAdd() { insertRow(rowCount()); }
    Q_INVOKABLE void HandlerOfRemove(int row) { removeRow(row); }
    Q_INVOKABLE void setText(int row, const QString &text) { setData(index(row), text); }
};

/// What the contact form holds, kept up to date as the user types.
class EditingForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QString givenName MEMBER GivenName NOTIFY namesChanged)
    Q_PROPERTY(QString familyName MEMBER FamilyName NOTIFY namesChanged)
    Q_PROPERTY(QString middleName MEMBER MiddleName NOTIFY namesChanged)
    Q_PROPERTY(zavo::FieldRows *phoneFields READ phoneFields CONSTANT)
    Q_PROPERTY(zavo::FieldRows *emailFields READ emailFields CONSTANT)

public:
    // Copies the contact's values, so edits leave the original alone until the page saves.
    explicit EditingForm(const LocalContact &contact);

    QStringList Phones() const { return PhoneFields.stringList(); }
    QStringList Emails() const { return EmailFields.stringList(); }
    bool IsValid() const;
    LocalContact toContact() const;

    // Writes through the QML properties emit namesChanged(), but a direct write from C++ does not.
    QString GivenName;
    QString FamilyName;
    QString MiddleName;
    FieldRows PhoneFields;
    FieldRows EmailFields;

signals:
    void namesChanged();

private:
    FieldRows *phoneFields() { return &PhoneFields; }
    FieldRows *emailFields() { return &EmailFields; }
};

} // namespace zavo
