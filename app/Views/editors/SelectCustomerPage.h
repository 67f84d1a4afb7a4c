#pragma once

#include "app/models/NameSearchModel.h"
#include "app/shell/Busy.h"
#include "app/shell/Page.h"
#include "service/records/Lists.h"

#include <memory>

namespace zavo {

class ReminderPage;

/// Lets the user choose the customer of a reminder.
class SelectCustomerPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectCustomerPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(zavo::NameSearchModel *customers READ customers CONSTANT)
    Q_PROPERTY(zavo::Busy *refreshing READ refreshing CONSTANT)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY searchTextChanged)

public:
    SelectCustomerPage(const PageContext &context, std::weak_ptr<ReminderPage> opener);

    void OnAppearing() override;

    Q_INVOKABLE void HandlerOfCharButton(const QString &letter) { FilteredCustomers.showLetter(letter); }
    Q_INVOKABLE void FilterCustomers(const QString &text);
    Q_INVOKABLE void HandlerOfSelectedItem(int row);

signals:
    void searchTextChanged();

private:
    NameSearchModel *customers() { return &FilteredCustomers; }
    Busy *refreshing() { return &m_refreshing; }

    QCoro::Task<> getCustomerList();

    std::weak_ptr<ReminderPage> reminderPage;
    QList<CustNames> AllCusts; ///< Empty while the list shows the placeholder of a failed read.
    NameSearchModel FilteredCustomers;
    QString m_searchText;
    Busy m_refreshing;
};

} // namespace zavo
