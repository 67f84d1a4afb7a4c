/*
 * Builds the table of legs that the journey tests replay. For a leg it holds the steps the user
 * takes, the endpoints they call, a predicate on the screen and an SQL condition on the service's
 * data. Small factories make the parts: a step pairs a lookup with an action and touches no window
 * until it is run, and a sign is a closure that judges a View later. journey() joins them into one
 * static vector whose order matters, since the full run takes the legs one after another on the
 * same data.
 */
#include "tests/app/JourneyLegs.h"

#include <QAccessible>
#include <QRegularExpression>

namespace zavo::test {
namespace {

using Steps = std::vector<Step>;
using Sign = std::function<bool(const View &)>;

// Takes the left list by value, so that shared lists such as customers stay unchanged. For
// example, customers + openCustomer + Steps{press("ShowGridTab")} gives three steps in that order.
// A braced list cannot be an operand, so the right side has to name Steps.
Steps operator+(Steps steps, const Steps &more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// What the user does

Step press(const QString &control)
{
    // Both closures outlive this call, since journey() keeps them in a static table, so the name
    // is captured by value. The runner repeats the lookup until it gives an item and hands that
    // item to the action.
    return {control, [control](WindowDriver &window) { return window.findItem(control); },
            [](WindowDriver &window, QQuickItem *item) { window.click(item); }};
}

Step fill(const QString &field, const QString &text)
{
    // The lookup is borrowed from press() and serves to wait until the field is there; the action
    // then goes by the field's name and ignores the item it is given.
    return {field, press(field).find, [field, text](WindowDriver &window, QQuickItem *) { window.fill(field, text); }};
}

Step tap(const QString &list, const QString &row, Qt::MouseButton button = Qt::LeftButton)
{
    return {row, [list, row](WindowDriver &window) { return window.findRow(list, row); },
            [button](WindowDriver &window, QQuickItem *item) { window.click(item, button); }};
}

Step pick(const QString &entry)
{
    return tap("listStack", entry);
}

Steps menu(const QString &list, const QString &row, const QString &entry)
{
    // The order counts: the entry can be found once the right click has put the menu up.
    return {tap(list, row, Qt::RightButton), pick(entry)};
}

/// For what the sales figures put on screen, which changes with the date.
auto firstWithRole(QAccessible::Role role, const QString &namePattern = {})
{
    // An empty pattern, the default, matches any name, so the role alone then decides.
    return [role, name = QRegularExpression(namePattern)](WindowDriver &window) {
        const auto matches = [&](const QQuickItem *item) {
            const auto *accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
            return accessible && accessible->role() == role && accessible->text(QAccessible::Name).contains(name);
        };
        // With no match, value(0) gives a null pointer, which is how a lookup says that the item
        // is not on screen yet.
        return window.findAll(matches).value(0);
    };
}

Step openFirstAmount()
{
    // The pattern wants a dollar sign at the start and then a digit from 1 to 9: "$1,250" matches,
    // while "$0.00" and an empty cell do not. The member function fits act because std::function
    // calls it on the window with the item as its argument.
    return {"an amount", firstWithRole(QAccessible::Cell, R"(^\$[1-9])"), &WindowDriver::doubleClick};
}

Step menuOfFirstRow()
{
    return {"a row", firstWithRole(QAccessible::ListItem), &WindowDriver::rightClick};
}

// What the user sees

Sign shows(const QString &text)
{
    return [text](const View &view) { return view.window.shows(text); };
}

Sign showsWithoutAlert(const QString &text)
{
    // The text alone proves nothing where the screen takes over a choice whatever the service
    // says, as with the language. An alert among those collected then turns the verdict.
    return [text](const View &view) { return view.alerts.isEmpty() && view.window.shows(text); };
}

Sign alerted(const QString &text)
{
    // Compares whole entries of the list, not parts of them, so one text of an alert has to be
    // exactly this. The alert itself may have been dismissed by now.
    return [text](const View &view) { return view.alerts.contains(text); };
}

Sign has(const QString &control)
{
    return [control](const View &view) { return view.window.isShown(control); };
}

/// A page that closes by itself says that it has done its work.
Sign returnedTo(const QString &control)
{
    // After the user went back on their own, the control is on screen whether or not the work was
    // done, so its presence is no sign then.
    return [control](const View &view) { return !view.wentBack && view.window.isShown(control); };
}

Sign lists(const QString &list, const QString &row)
{
    return [list, row](const View &view) { return view.window.findRow(list, row) != nullptr; };
}

Sign lacks(const QString &list, const QString &row)
{
    // The list must be on screen, or a row would count as gone just because another page is
    // showing.
    return [list, row](const View &view) { return view.window.isShown(list) && !view.window.findRow(list, row); };
}

Sign isRead(const QString &subject)
{
    return [subject](const View &view) {
        const QQuickItem *row = view.window.findRow("NTFListView", subject);
        // The null test comes first, so a missing row does not pass for a read one. A property
        // that does not exist reads as false in Qt, so the row has to go on offering isUnread
        // under this name.
        return row && !row->property("isUnread").toBool();
    };
}

// What the service holds

QString some(const QString &rows)
{
    // Gives a bare condition; the runner puts SELECT in front. some("hidden_items") thus becomes
    // SELECT EXISTS (SELECT 1 FROM hidden_items), which is true from one row on. The text is
    // inserted as it stands, so a string literal built into rows must hold no apostrophe; typed
    // and otherNote have none.
    return "EXISTS (SELECT 1 FROM " + rows + ')';
}

QString no(const QString &rows)
{
    return "NOT " + some(rows);
}

} // namespace

// Gives the same objects on each call, which callers depend on: the test cases keep pointers to
// legs, and the sign-in leg is recognised by its address. A new leg with an isStored condition
// must leave it false after setUp and make it true through its steps. The full run compares the
// endpoints listed here with those called and fails on a difference either way.
const std::vector<Leg> &journey()
{
    // These names have to fit the codes in the conditions below: the customer is checked as C0001,
    // the product as P001, the favourites as C0002 and P002, the prospect as N0001.
    const QString customer = "Alder & Finch Café";
    const QString product = "Espresso Beans 250 g";
    const QString prospect = "Northgate Tea Rooms";
    const QString favouriteCustomer = "Åkesson Deli";
    const QString favouriteProduct = "Çay Leaves 250 g";
    // HideItem hides this note and ChangeNote needs it visible. In the full run ShowItems lies
    // between them and brings it back, so those three legs must keep their order.
    const QString note = "Prefers deliveries before 8 o'clock.";
    // ShowItems hides this note in its setUp, so that its condition starts out false even when the
    // leg runs alone. DeleteNote removes the note for good and therefore has to come later.
    const QString otherNote = "Opens a second site in the spring.";
    // The characters &, #, + and % have special meanings in URLs, and the conditions compare the
    // stored text with this one exactly, so a character changed on the way makes the leg fail.
    const QString typed = "R&D #1 + 5%";

    const Step back = press("backButton");
    // Needed as a step of its own, because the runner answers leftover alerts with the choice that
    // gives nothing up, which is no consent.
    const Step agree = press("alertAccept");
    const Steps customers{press("CustPageTab")};
    const Steps products{press("ProdPageTab")};
    const Steps notifications{press("NTFPageTab")};
    const Steps settings{press("SettingsPageTab")};
    const Steps openCustomer{tap("CustomerListView", customer)};
    const Steps openProduct{tap("ProductsListView", product)};
    const auto hide = [](const QString &item) { return Steps{tap("ZAVOgrid", item), tap("ActionView", "Hide Item")}; };

    // Built on the first call. The designated members must follow the order in which Leg declares
    // them. The length of endpoints sets the number of fault runs: SignIn lists ten, which with
    // seven faults makes 70 cases, while Search lists none and is covered by the full run alone.
    static const std::vector<Leg> legs{
        {.name = "SignIn",
         .steps = {fill("Entry_Username", "demo@example.com"), fill("Entry_Password", "demo"), press("Btn_Signin")},
         .endpoints = {GET(1), POST(43), POST(44), GET(58), GET(5), GET(35), GET(53), GET(102), GET(26), GET(30)},
         .looksDone = has("CustPageTab"),
         .isStored = some("sessions")},
        {.name = "Search",
         .setUp = products,
         .steps = {fill("ProdsearchField", "beans 250")},
         .looksDone = lists("ProductsListView", product)},
        {.name = "RankedList",
         .setUp = products,
         .steps = {press("listsItem"), pick("Top Products This Year")},
         .endpoints = {GET(35)},
         .looksDone =
             [](const View &view) { return has("ProdItemList")(view) && view.window.rows("ProdItemList").size() > 1; }},
        {.name = "RemoveFavouriteCustomer",
         .setUp = customers + Steps{press("favouritesItem")},
         .steps = menu("CustItemList", favouriteCustomer, "Delete"),
         .endpoints = {POST(1), GET(5)},
         .looksDone = lacks("CustItemList", favouriteCustomer),
         .isStored = no("favourites WHERE subject = 'C0002'"),
         .failsQuietly = true},
        {.name = "RemoveFavouriteProduct",
         .setUp = products + Steps{press("favouritesItem")},
         .steps = menu("ProdItemList", favouriteProduct, "Delete"),
         .endpoints = {POST(22)},
         .looksDone = lacks("ProdItemList", favouriteProduct),
         .isStored = no("favourites WHERE subject = 'P002'"),
         .failsQuietly = true},

        {.name = "Customer",
         .setUp = customers,
         .steps =
             openCustomer
             + Steps{press("ShowGridTab"), press("ShowGraphTab"), press("ShowContactsTab"), press("ShowProfileTab")},
         .endpoints = {GET(4), GET(5), GET(13), GET(2), GET(17), GET(7)},
         .looksDone = shows("Limited company")},
        {.name = "DrillDown",
         .setUp = customers + openCustomer + Steps{press("ShowGridTab")},
         .steps = {openFirstAmount()},
         .endpoints = {GET(10)},
         .looksDone = shows("Salesperson")},
        {.name = "ChangeProfile",
         .setUp = customers + openCustomer + Steps{press("ShowProfileTab")},
         .steps = {press("GrpOneLabel"), pick("Key account")},
         .endpoints = {POST(3)},
         .looksDone = shows("Key account"),
         .isStored = some("profiles JOIN profile_choices ON id = choice "
                          "WHERE customer = 'C0001' AND item = 'Key account'")},
        {.name = "AddFavouriteCustomer",
         .setUp = customers + openCustomer,
         .steps = {press("FavToolbarItem")},
         .endpoints = {POST(6)},
         .looksDone = alerted("Added as Favorite"),
         .isStored = some("favourites WHERE subject = 'C0001'"),
         .failsQuietly = true},
        {.name = "HideItem",
         .setUp = customers + openCustomer,
         .steps = hide(note),
         .endpoints = {GET(37), POST(10), GET(4)},
         .looksDone = lacks("ZAVOgrid", note),
         .isStored = some("hidden_items")},
        {.name = "ShowItems",
         .setUp = customers + openCustomer + hide(otherNote),
         .steps = {press("ShowHidden")},
         .endpoints = {POST(9)},
         .looksDone = lists("ZAVOgrid", otherNote),
         .isStored = no("hidden_items"),
         .failsQuietly = true},
        {.name = "AddNote",
         .setUp = customers + openCustomer,
         .steps = menu("ZAVOgrid", "Notes", "Add New Note") + Steps{fill("NoteField", typed), back},
         .endpoints = {POST(11), POST(2)},
         .looksDone = lists("ZAVOgrid", typed),
         .isStored = some("notes WHERE text = '" + typed + "'"),
         .typed = typed},
        {.name = "ChangeNote",
         .setUp = customers + openCustomer,
         .steps = menu("ZAVOgrid", note, "Modify") + Steps{fill("NoteField", "Before 7"), press("SaveButton"), back},
         .endpoints = {GET(11), POST(2)},
         .looksDone = lists("ZAVOgrid", "Before 7"),
         .isStored = some("notes WHERE text = 'Before 7'"),
         .typed = "Before 7"},
        {.name = "DeleteNote",
         .setUp = customers + openCustomer,
         .steps = menu("ZAVOgrid", otherNote, "Delete"),
         .endpoints = {POST(14)},
         .looksDone = alerted("Note Deleted:"),
         .isStored = no("notes WHERE text = '" + otherNote + "'")},

        {.name = "Product",
         .setUp = products,
         .steps = openProduct + Steps{press("ProdShowGraphTab"), press("ProdShowGridTab"), openFirstAmount()},
         .endpoints = {GET(34), GET(43), GET(32), GET(40)},
         .looksDone = shows("Salesperson")},
        {.name = "AddFavouriteProduct",
         .setUp = products + openProduct,
         .steps = {press("ShowFavourites")},
         .endpoints = {POST(7)},
         .looksDone = alerted("Added as Favorite"),
         .isStored = some("favourites WHERE subject = 'P001'"),
         .failsQuietly = true},
        {.name = "Reminder",
         .setUp = products + openProduct,
         .steps = {menuOfFirstRow(), pick("Reminders"), fill("LocationField", typed), press("customerRow"),
                   tap("CustomerListView", customer), back},
         .endpoints = {GET(9), POST(8), GET(5)},
         .looksDone = has("ProdZAVOgrid"),
         .isStored = some("reminders WHERE location = '" + typed + "'"),
         .typed = typed},

        {.name = "SendNotification",
         .setUp = notifications,
         .steps = {press("NTFBtnAdd"), fill("MessageHeader", "Offer"), fill("MessageText", typed),
                   press("RecipientText"), pick("Selin Şahin"), press("SendNotificationButton")},
         .endpoints = {POST(50), POST(51), POST(52)},
         .looksDone = returnedTo("NTFListView"),
         .isStored = some("notifications AS n JOIN recipients AS r ON notification = id "
                          "WHERE n.status = 2 AND r.status = 8 AND text = '"
                          + typed + "'"),
         .typed = typed},
        {.name = "ReadNotification",
         .setUp = notifications,
         .steps = {tap("NTFListView", "Call them back"), back},
         .endpoints = {GET(57), POST(52), GET(58)},
         .looksDone = isRead("Call them back"),
         .isStored = some("recipients WHERE notification = 5 AND status = 16"),
         .failsQuietly = true},
        {.name = "DeleteNotification",
         .setUp = notifications,
         .steps = menu("NTFListView", "Price change", "Delete"),
         .endpoints = {POST(52), GET(53)},
         .looksDone = lacks("NTFListView", "Price change"),
         .isStored = some("recipients WHERE notification = 4 AND status = 32"),
         .failsQuietly = true},

        {.name = "AddProspect",
         .setUp = customers + Steps{press("addProspectItem")},
         .steps = {fill("NameField", typed), press("SaveButton"), agree},
         .endpoints = {GET(15)},
         .looksDone = returnedTo("CustomerListView"),
         .isStored = some("customers WHERE name = '" + typed + "'"),
         .typed = typed},
        {.name = "DeleteProspect",
         .setUp = customers + Steps{tap("CustomerListView", prospect)},
         .steps = {press("ShowHidden"), agree},
         .endpoints = {GET(16)},
         .looksDone = lacks("CustomerListView", prospect),
         .isStored = no("customers WHERE code = 'N0001'")},

        {.name = "Filter",
         .setUp = settings,
         .steps = {press("CustFilterValue"), pick("North")},
         .endpoints = {POST(29), GET(5)},
         .looksDone = alerted("Filter Updated"),
         .isStored = some("users WHERE filter = 'C1:North'")},
        {.name = "Name",
         .setUp = settings + Steps{press("LblCurrentName")},
         .steps = {fill("LblNewName", "Dana Day"), press("continueButton")},
         .endpoints = {POST(39)},
         .looksDone = [](const View &view) { return has("Btn_Logout")(view) && shows("Dana Day")(view); },
         .isStored = some("users WHERE name = 'Dana Day'"),
         .typed = "Dana Day"},
        {.name = "Password",
         .setUp = settings + Steps{press("LblClickChngPwd")},
         .steps = {fill("PWD0", "demo"), fill("PWD1", "s3cr&t"), fill("PWD2", "s3cr&t"), press("continueButton")},
         .endpoints = {GET(1), POST(39)},
         .looksDone = returnedTo("Btn_Logout"),
         .isStored = some("users, company WHERE password <> starting_password")},
        // The choice holds for this session whatever the service says, but the next sign-in takes the service's.
        {.name = "Language",
         .setUp = settings,
         .steps = {press("LanguageLabel"), pick("English-UK")},
         .endpoints = {GET(14)},
         .looksDone = showsWithoutAlert("English-UK"),
         .isStored = some("users WHERE language = 'en-GB'")},
    };
    return legs;
}

} // namespace zavo::test
