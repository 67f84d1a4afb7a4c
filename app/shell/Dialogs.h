#pragma once

#include "app/shell/PickElementPopupPage.h"
#include "service/transport/Failure.h"

#include <QCoroTask>
#include <QDate>

#include <memory>
#include <optional>

namespace zavo {

class PopupPagesHelper;
struct Platform;

/// Alerts, pick lists and menus that a handler awaits. One that is torn down counts as cancelled.
class Dialogs
{
public:
    Dialogs(PopupPagesHelper &popups, const Platform &platform);

    QCoro::Task<> alert(QString title, QString message, QString button);
    QCoro::Task<bool> confirm(QString title, QString message, QString accept, QString cancel);

    /// The error alert.
    QCoro::Task<> reportFailure(Failure failure);
    /// The error alert for a save that failed on leaving. True when the user leaves anyway.
    QCoro::Task<bool> confirmLeavingDespite(Failure failure);
    /// The same where there is no page to stay on. False when the user wants another try.
    QCoro::Task<bool> confirmGivingUp(Failure failure);

    /// The position of the picked item: in the popup on Windows, elsewhere in a picker in place.
    QCoro::Task<std::optional<int>> pick(QStringList items);
    /// The position of the chosen context action. An empty menu does not open.
    QCoro::Task<std::optional<int>> menu(QStringList entries);
    /// The menu of a row that can only be deleted. True when the user chose that.
    QCoro::Task<bool> offerDelete();
    /// The day picked in a calendar that opens on the given one.
    QCoro::Task<std::optional<QDate>> pickDate(QString title, QDate date);

    /// How many alerts were raised so far.
    int alertCount() const { return m_alertCount; }
    /// How many of them had only something to tell, and one button.
    int noticeCount() const { return m_noticeCount; }
    /// Cancels what is open and everything asked from now on.
    void shutDown();

private:
    QCoro::Task<std::optional<int>> choose(QStringList items, PickElementPopupPage::Placement placement);
    QCoro::Task<> show(std::shared_ptr<PopupPage> popup);

    PopupPagesHelper &m_popups;
    const Platform &m_platform;
    int m_alertCount = 0;
    int m_noticeCount = 0;
    bool m_shutDown = false;
};

} // namespace zavo
