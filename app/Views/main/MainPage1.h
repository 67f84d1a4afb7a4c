#pragma once

#include "app/Views/main/DisplayOptions.h"
#include "app/Views/main/NameTab.h"
#include "app/Views/main/NotificationsTab.h"
#include "app/Views/main/SettingsTab.h"
#include "app/platform/LocalContact.h"
#include "app/shell/BottomTabbedPage.h"
#include "service/records/Reminder.h"

#include <optional>

namespace zavo {

/// The home page of a signed-in user. It says what its tabs load when.
class MainPage1 : public zavo::BottomTabbedPage
{
    Q_OBJECT

public:
    explicit MainPage1(const PageContext &context);

    void OnCreated() override;
    void OnAppearing() override;

    /// The address book. It is not read on Windows.
    const std::optional<QList<LocalContact>> &contacts() const { return m_contacts; }

    // Actions that have no control (MainPage1Actions.cpp).

    void DisconnectButtonHandler() { run(confirmDisconnect()); }
    void EnterCodeButtonHandler() { run(openConnectPage()); }
    void AddUserButtonHandler();
    void HandlerOfTopTwentyButton();
    void HandlerOfProdTopTwentyButton();
    void HandlerOfProdTopOppsButton();
    void HandlerOfFavouritesButton() { CustPage.GoToFavorites(); }
    void Fav_ItemTapped(const std::optional<CustList> &customer);
    void OnSelectedIndexChanged(const QList<CustList> &suggestions, int selectedIndex);
    void HandlerOfReminderSelectedItem(const Reminder &reminder);
    QString GetCustName(const QString &code) const { return CustPage.nameOf(code); }
    QString GetProdName(const QString &code) const { return ProdPage.nameOf(code); }

signals:
    /// After every change of the tab in front.
    void UpdateIcons();

private:
    void onTabChanged(TabItemPage *previous);
    QCoro::Task<> GetRecipients();
    QCoro::Task<> Getcontacts();
    QCoro::Task<> alertOnError(QString title, QCoro::Task<> load);

    QCoro::Task<> confirmDisconnect();
    QCoro::Task<> disconnectAccount(bool deleteData);
    QCoro::Task<> openConnectPage();

    DisplayOptions m_options;
    NameTab CustPage;
    NameTab ProdPage;
    NotificationsTab NTFPage;
    SettingsTab SettingsPage;
    QString CurrentFilter; ///< Not a filter: the letter that was last chosen, on either tab.
    std::optional<QList<LocalContact>> m_contacts;
};

} // namespace zavo
