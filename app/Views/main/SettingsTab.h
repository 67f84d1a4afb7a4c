#pragma once

#include "app/Views/main/SettingChoices.h"
#include "app/shell/Busy.h"
#include "app/shell/Newest.h"
#include "app/shell/Side.h"
#include "app/shell/TabItemPage.h"
#include "service/records/Account.h"
#include "service/transport/Failure.h"

#include <deque>
#include <optional>

namespace zavo {

/// The display options, the language, the customer filter, and the way to the account pages.
class SettingsTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsTabModel)
    QML_UNCREATABLE("Belongs to the main page")
    Q_PROPERTY(QVariantList choiceRows READ choiceRows CONSTANT)
    Q_PROPERTY(QVariantList accountRows READ accountRows CONSTANT)
    Q_PROPERTY(QString logoutText MEMBER m_logoutText CONSTANT)

public:
    SettingsTab(PagePart &owner, DisplayOptions &options, Busy &pageIndicator);

    /// Reads the options, the company and the filter choices, and shows them.
    void getUserOptions() { run(fill()); }
    Q_INVOKABLE void LogoutProcedure();

signals:
    /// The names that are loaded no longer fit the settings.
    void namesOutdated(zavo::Side side);
    /// The user has read that the filter is changed.
    void filterConfirmed();

private:
    QVariantList choiceRows();
    QVariantList accountRows();

    QString valueOf(const SettingChoice &choice) const;
    void showValues();

    QCoro::Task<> fill();
    QCoro::Task<> UpdateFilter();
    QCoro::Task<> confirmReset();
    QCoro::Task<> reset();

    QCoro::Task<> choose(int row);
    QCoro::Task<> changeDisplay(int row, QString value);
    QCoro::Task<> LanguageListChange(int row, QString language);
    QCoro::Task<> chooseFilter();
    QCoro::Task<> CustFilterListChange(FilterPair choice);
    /// False after the error alert, and when a newer change or a sign-out has overtaken it.
    QCoro::Task<bool> applyFilter(QString filter);

    DisplayOptions &m_options;
    Busy &m_pageIndicator;
    const QList<SettingChoice> m_choices = settingChoices();
    std::deque<SettingRow> m_choiceRows;
    SettingRow m_dataSource;
    SettingRow m_userName;
    SettingRow m_password;
    QString m_logoutText;
    ToolbarItem m_resetItem;

    std::optional<Failure> m_filtersFailure; ///< The last of CustFilters then only tells of it.
    Busy m_choosingFilter;
    Newest m_fills;
    Newest m_filterLoads;
    Newest m_filterChanges;
};

} // namespace zavo
