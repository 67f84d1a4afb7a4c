#include "sandbox/company/Company.h"

#include "sandbox/core/Call.h"
#include "sandbox/core/Secrets.h"

#include <stdexcept>

namespace zavo::sandbox {
namespace {

QString daysAgo(QDate today, int days)
{
    return timestamp({today.addDays(-days), QTime(9, 30)});
}

void addAccounts(Database &database, const Options &options)
{
    const QString password = hashPassword(options.password);
    const QString created = daysAgo(options.today, 400);
    database.executeForEach("INSERT INTO company (token, starting_password, today) VALUES (?, ?, ?)",
                            {{newToken(), password, options.today.toString(Qt::ISODate)}});
    database.executeForEach("INSERT INTO users (email, name, admin, password, created) VALUES (?, ?, ?, ?, ?)",
                            {{"demo@example.com", "Dana Demo", 1, password, created},
                             {"sales@example.com", "Selin Şahin", 0, password, created},
                             {"manager@example.com", "Måns Öberg", 1, password, created}});
}

/// What the three users have left behind in their first days.
void addUsersWork(Database &database, QDate today)
{
    database.executeForEach("INSERT INTO favourites VALUES (1, ?)", {{"C0002"}, {"C0003"}, {"P002"}, {"P003"}});
    database.executeForEach("INSERT INTO notes (subject, author, kind, text, modified) VALUES (?, ?, ?, ?, ?)",
                            {{"C0001", 1, 4, "Prefers deliveries before 8 o'clock.", daysAgo(today, 20)},
                             {"C0001", 2, 2, "Opens a second site in the spring.", daysAgo(today, 6)},
                             {"P001", 3, 3, "A rival offers a similar blend for less.", daysAgo(today, 12)},
                             {"P001", 1, 4, "New packaging is on its way.", daysAgo(today, 3)},
                             {"N0001", 2, 2, "Met at the trade fair; wants samples.", daysAgo(today, 9)}});
    database.executeForEach(
        "INSERT INTO reminders (user, customer, title, location, start, due) VALUES (1, ?, ?, ?, ?, ?)",
        {{"C0001", "Review the price list", "Their office", daysAgo(today, 2), daysAgo(today, -5)}});
    database.executeForEach(
        "INSERT INTO notifications VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {{1, 3, 2, "Quarterly targets", "Please send me your forecast by Friday.", "", "", daysAgo(today, 10)},
         {2, 1, 2, "Samples sent", "The samples left this morning.", "", "P001", daysAgo(today, 4)},
         {3, 1, 1, "Visit plan", "Shall we go there together?", "C0002", "", daysAgo(today, 3)},
         {4, 3, 2, "Price change", "The new prices apply from next month.", "", "P002", daysAgo(today, 2)},
         {5, 2, 2, "Call them back", "They asked about a larger order.", "C0001", "P001", daysAgo(today, 1)}});
    database.executeForEach("INSERT INTO recipients VALUES (?, ?, ?)",
                            {{1, 1, 16}, {1, 2, 16}, {2, 2, 16}, {2, 3, 16}, {3, 2, 1}, {4, 1, 8}, {5, 1, 8}});
}

// Without this a company kept in a file would have sold nothing "this week" a week after it was made.
void moveSalesUpTo(Database &database, QDate today)
{
    const qint64 days = database.value("SELECT today FROM company").toDate().daysTo(today);
    if (days == 0)
        return;
    database.execute("UPDATE sales SET day = date(day, :shift)", {{":shift", QString("%1 days").arg(days)}});
    database.execute("UPDATE company SET today = :today", {{":today", today.toString(Qt::ISODate)}});
}

} // namespace

void prepareCompany(Database &database, const Options &options)
{
    if (!options.today.isValid() || options.customers < 0 || options.products < 0)
        throw std::runtime_error("The company needs a valid date and counts that are not negative.");

    database.transact([&] {
        if (database.value("SELECT count(*) FROM sqlite_master").toInt() > 0)
            return moveSalesUpTo(database, options.today);
        createTables(database);
        addAccounts(database, options);
        addCustomers(database, options.customers);
        addProducts(database, options.products);
        addSales(database, options);
        addProfiles(database);
        addUsersWork(database, options.today);
        createIndexes(database);
    });
}

} // namespace zavo::sandbox
