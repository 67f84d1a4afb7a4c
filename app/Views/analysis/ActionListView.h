#pragma once

#include "app/Views/analysis/Messaging.h"
#include "app/Views/analysis/NoteOpener.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/Page.h"
#include "service/records/Analysis.h"

#include <QColor>
#include <QVariantList>

namespace zavo {

/// The ways to act on one analysis item.
class ActionListView : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ActionListViewModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString itemText READ itemText CONSTANT)
    Q_PROPERTY(QColor classColour READ classColour CONSTANT)
    Q_PROPERTY(QColor itemTextColour READ itemTextColour CONSTANT)
    Q_PROPERTY(QVariantList actions READ actionRows CONSTANT)

public:
    ActionListView(const PageContext &context, const Subject &subject, ZAVOStrings item, QList<ActionItem> actions);

    Q_INVOKABLE void Handle_ItemTapped(int row);

private:
    QString itemText() const { return m_item.Description; }
    QColor classColour() const;
    QColor itemTextColour() const;
    QVariantList actionRows() const;
    bool isCustomer() const { return m_subject.side == Side::Customer; }

    QCoro::Task<> SendEmail(const QString &address);
    QCoro::Task<> SendBlankEmail(const QString &address);
    QCoro::Task<> PhoneCall(const QString &number);
    QCoro::Task<> Zavo_Hide(QString id);
    /// Not a reminder: composes a notification about the item.
    QCoro::Task<> Zavo_Reminder();

    Subject m_subject;
    ZAVOStrings m_item;
    QList<ActionItem> Actions;
    Messaging m_messaging;
    NoteOpener m_notes;
};

} // namespace zavo
