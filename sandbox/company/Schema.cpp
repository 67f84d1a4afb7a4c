/*
 * Creates the tables and, in a separate step, the indexes, by cutting each script at its
 * semicolons and running the pieces in turn. createTables has to come first and needs a database
 * without these tables, since no statement allows for one that exists. Rows refer to each other by
 * plain codes and ids without foreign keys, so code that deletes a row must itself clear what
 * points to it.
 */
#include "sandbox/company/Company.h"

namespace zavo::sandbox {
namespace {

// The split knows nothing of SQL: a semicolon inside a literal would cut a statement in two, and
// one after the last statement would leave a blank piece to run.
void executeScript(Database &database, const QString &script)
{
    for (const QString &statement : script.split(';'))
        database.execute(statement);
}

} // namespace

// Money is in cents. A "subject" is the code of a customer or of a product: the two never share one.
// The outbox holds the e-mails that a real service would have sent.
void createTables(Database &database)
{
    // Column order counts, because sales, profiles and sessions are filled by INSERT statements
    // that name no columns. NOCASE with UNIQUE means that two users' addresses cannot differ in
    // the case of ASCII letters alone. AUTOINCREMENT makes SQLite create the sqlite_sequence
    // table, so the insert below has to follow this script; the first reminder then gets id
    // 1000001, while notes count from 1.
    executeScript(database, R"(
        CREATE TABLE company (token TEXT, starting_password TEXT, today TEXT, connected INTEGER DEFAULT 1,
                              prospects_added INTEGER DEFAULT 1);
        CREATE TABLE users (id INTEGER PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, name TEXT, password TEXT,
                            admin INTEGER DEFAULT 0, language TEXT DEFAULT 'en-US', filter TEXT DEFAULT 'ALL',
                            created TEXT);
        CREATE TABLE sessions (token TEXT PRIMARY KEY, user INTEGER);
        CREATE TABLE registrations (id INTEGER PRIMARY KEY, email TEXT COLLATE NOCASE, name TEXT, company TEXT);
        CREATE TABLE outbox (email TEXT, subject TEXT);
        CREATE TABLE devices (id TEXT PRIMARY KEY, user INTEGER, platform TEXT, handle TEXT);

        CREATE TABLE customers (code TEXT PRIMARY KEY, name TEXT, region TEXT, channel TEXT,
                                prospect INTEGER DEFAULT 0);
        CREATE TABLE products (code TEXT PRIMARY KEY, name TEXT, category TEXT, brand TEXT, price INTEGER,
                               cost INTEGER);
        CREATE TABLE sales (customer TEXT, product TEXT, day TEXT, salesperson TEXT, units INTEGER, value INTEGER,
                            margin INTEGER);
        CREATE TABLE contacts (id INTEGER PRIMARY KEY, customer TEXT, name TEXT, phone1 TEXT, phone2 TEXT,
                               email1 TEXT, email2 TEXT);
        CREATE TABLE profile_choices (id INTEGER PRIMARY KEY, field INTEGER, type INTEGER, position INTEGER,
                                      tag TEXT, item TEXT);
        CREATE TABLE profiles (customer TEXT, field INTEGER, choice INTEGER, PRIMARY KEY (customer, field));

        CREATE TABLE favourites (user INTEGER, subject TEXT, PRIMARY KEY (user, subject));
        CREATE TABLE hidden_items (user INTEGER, subject TEXT, type INTEGER, related TEXT,
                                   PRIMARY KEY (user, subject, type, related));
        CREATE TABLE notes (id INTEGER PRIMARY KEY AUTOINCREMENT, subject TEXT, author INTEGER, kind INTEGER,
                            text TEXT, modified TEXT);
        CREATE TABLE reminders (id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER, customer TEXT,
                                title TEXT DEFAULT '', location TEXT DEFAULT '', details TEXT DEFAULT '',
                                start TEXT, due TEXT, status INTEGER DEFAULT 0);
        CREATE TABLE notifications (id INTEGER PRIMARY KEY, sender INTEGER, status INTEGER, head TEXT, text TEXT,
                                    customer TEXT, product TEXT, time TEXT);
        CREATE TABLE recipients (notification INTEGER, user INTEGER, status INTEGER,
                                 PRIMARY KEY (notification, user)))");

    // One endpoint reads both notes and reminders by id, so their ids must not meet.
    database.execute("INSERT INTO sqlite_sequence VALUES ('reminders', 1000000)");
}

// Being separate from createTables, this can run after a bulk load, which then has no indexes of
// these to keep up to date.
void createIndexes(Database &database)
{
    // The index on day helps where the column itself is compared, not where a query compares
    // substr(day, 1, 7).
    executeScript(database, R"(
        CREATE INDEX sales_by_customer ON sales (customer);
        CREATE INDEX sales_by_product ON sales (product);
        CREATE INDEX sales_by_day ON sales (day);
        CREATE INDEX contacts_by_customer ON contacts (customer))");
}

} // namespace zavo::sandbox
