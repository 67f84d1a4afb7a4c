#pragma once

#include "app/platform/LocalContact.h"
#include "desktop/addressbook/VCardLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zavo {

/// One card, from its BEGIN line to its END line. Whatever an edit does not touch keeps its bytes.
class VCard
{
public:
    /// A version 3.0 card of nobody yet.
    VCard();
    /// The version and the line ending are taken from the lines, the rest of the dialect from the file.
    VCard(QList<VCardLine> lines, VCardDialect dialect);

    /// Its `UID` is the card's own, which may be empty or shared with another card.
    LocalContact contact() const;
    QString organisation() const;
    /// A distribution list rather than a person.
    bool isGroup() const;
    QByteArray bytes() const;

    /// Takes the names, phones and e-mails.
    void setContact(const LocalContact &contact);
    void setUid(const QString &uid);

private:
    qsizetype indexOf(const QByteArray &name) const;
    QString value(const QByteArray &name) const;
    QString text(const QString &value) const;
    QString entry(const VCardLine &line) const;
    QStringList entries(const QByteArray &name) const;
    QStringList names() const;

    void setValue(const QByteArray &name, const QString &value);
    void setNames(const QStringList &wanted);
    void setEntries(const QByteArray &name, const QStringList &wanted);
    void dropLoneLabel(const QByteArray &group);

    QList<VCardLine> m_lines;
    VCardDialect m_dialect;
};

} // namespace zavo
