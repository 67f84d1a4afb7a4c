#pragma once

#include "app/Views/analysis/Subject.h"
#include "app/models/NumberFormat.h"
#include "app/shell/Busy.h"
#include "app/shell/TabItemPage.h"
#include "service/records/UserOPTIONS.h"

#include <QStringList>

namespace zavo {

/// What the Activity tab and the Graph tab share: they show value, margin or units, as one of the options says.
class FigureTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FigureTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(bool isCustomer READ isCustomer CONSTANT)
    Q_PROPERTY(QString chosenValue READ chosenValue NOTIFY chosenValueChanged)
    Q_PROPERTY(zavo::Busy *loading READ loading CONSTANT)

signals:
    void chosenValueChanged();

protected:
    using Option = QString UserOPTIONS::*;

    FigureTab(PagePart &owner, Subject subject, const Look &look);

    const Subject &subject() const { return m_subject; }
    bool isCustomer() const { return m_subject.side == Side::Customer; }
    Busy *loading() { return &m_loading; }

    UserOPTIONS options() const;
    /// The position in a pick list that an option holds: 0 for anything but a whole number.
    int position(Option option) const;

    const QStringList &values() const { return m_values; }
    void showValue(int value);
    NumberFormat GetGridFormat(int value) const;

    /// Lets the user pick one of the items, and stores its position.
    QCoro::Task<> pick(QStringList items, Option option);
    /// Saves the option if that changes it, and reloads.
    QCoro::Task<> store(Option option, int position);
    virtual void reload() = 0;

private:
    QString chosenValue() const { return m_values[m_value]; }

    Subject m_subject;
    QStringList m_values;
    int m_value = 0;
    Busy m_loading;
};

} // namespace zavo
