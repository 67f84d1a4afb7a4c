/*
 * Carries out the main page's actions that have no control of their own: opening lists, customers,
 * reminders and the connect page, and ending the connection of the account. List actions hand a
 * code and a title to a NameTab, which does the reading. The two actions that call the service
 * themselves check the failure in its answer, show it in a dialog and go no further.
 */
#include "app/Views/main/MainPage1.h"

#include "app/platform/ILauncher.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

#include <QDir>

namespace zavo {

void MainPage1::AddUserButtonHandler()
{
    routes().openAddUser();
}

void MainPage1::HandlerOfTopTwentyButton()
{
    // The temporary may end at once, because NameTab::openList() takes its own copy of the list
    // before it waits.
    CustPage.goToList({CustListCode::TopThisYear, Lang::Top_20_Customers});
}

void MainPage1::HandlerOfProdTopTwentyButton()
{
    ProdPage.goToList({ProdListCode::TopThisYear, Lang::Top_20_Products});
}

void MainPage1::HandlerOfProdTopOppsButton()
{
    ProdPage.goToList({ProdListCode::TopOpportunities, Lang::Top_Opportunities});
}

void MainPage1::Fav_ItemTapped(const std::optional<CustList> &customer)
{
    if (customer)
        run(Catalogue::of(Side::Customer).open(routes(), *customer));
}

void MainPage1::OnSelectedIndexChanged(const QList<CustList> &suggestions, int selectedIndex)
{
    // A negative index means that nothing is chosen. Any other index must lie within suggestions.
    if (selectedIndex < 0)
        return;
    const CustList &customer = suggestions[selectedIndex];
    routes().openCustomerAtOnce(customer.Cid, customer.Cname, isProspectColour(customer.BGColor));
}

void MainPage1::HandlerOfReminderSelectedItem(const Reminder &reminder)
{
    session().CurrentReminder = reminder;
    routes().openReminder(reminder);
}

// Of the three questions, the first and the last can stop the action. The middle one only sets
// deleteData: answering No there goes on with false and the text ConnectionTerminated.
QCoro::Task<> MainPage1::confirmDisconnect()
{
    if (!co_await dialogs().confirm(Lang::Warning(), Lang::CancelConnectionCloudSure(), Lang::OK(), Lang::Cancel()))
        co_return;
    const bool deleteData =
        co_await dialogs().confirm(Lang::DeleteDataOption(), Lang::DeleteAllDataQuestion(), Lang::Yes(), Lang::No());
    const QString outcome = deleteData ? Lang::DataRemoved() : Lang::ConnectionTerminated();
    // The page may have left the stack during the first two questions, in which case the last one
    // is not asked.
    if (isOnStack() && co_await dialogs().confirm(Lang::Warning(), outcome, Lang::OK(), Lang::Cancel()))
        runSave(disconnectAccount(deleteData));
}

QCoro::Task<> MainPage1::disconnectAccount(bool deleteData)
{
    const auto disconnected = co_await manager().ConnectionAcct(deleteData);
    if (disconnected.failure)
        co_await dialogs().reportFailure(*disconnected.failure);
    else if (isOnStack())
        SettingsPage.LogoutProcedure();
}

QCoro::Task<> MainPage1::openConnectPage()
{
    const auto company = co_await manager().GetCompanyUser();
    if (company.failure)
        co_return co_await dialogs().reportFailure(*company.failure);

    QUrl address = platform().webSite;
    // cleanPath() drops a doubled slash: a path of "/app/" becomes "/app//ZAVOConnect.aspx" and
    // then "/app/ZAVOConnect.aspx".
    address.setPath(QDir::cleanPath(address.path() + "/ZAVOConnect.aspx"));
    // Made before the token joins the address.
    const Failure noBrowser{Lang::NoBrowser().arg(address.toString())};
    // Encoding keeps the values from breaking the query: "a+b&c" travels as "a%2Bb%26c", so the
    // ampersand starts no new parameter.
    address.setQuery("Token=" + QUrl::toPercentEncoding(company.value.CoToken)
                     + "&Email=" + QUrl::toPercentEncoding(company.value.Email));
    if (!co_await platform().launcher.open(address))
        co_await dialogs().reportFailure(noBrowser);
}

} // namespace zavo
