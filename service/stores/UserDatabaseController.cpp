/*
 * Keeps login names in a database and their passwords in the credential store, and joins the two
 * when logins are read. A change first runs as one transaction on the StoreWorker, which reports
 * the rows written and any name that no row carries now. Only then is the credential store told,
 * so a failed transaction leaves the passwords as they were. Reads fetch the rows first and then
 * ask for a password for each name.
 */
#include "service/stores/UserDatabaseController.h"

#include "service/stores/ICredentialStore.h"
#include "service/stores/StoreWorker.h"

#include <functional>
#include <vector>

// The credential store may answer after this object is gone. So each operation makes all its requests before it
// waits for the first, which also keeps them in the order of the operations.

namespace zavo {

namespace {

using Logins = RecordTable<LoginUser>;

// Autoincrement gives this Id to the first row of a new table.
constexpr int rememberedId = 1;

// SaveItemAsync() leaves the password out of the row it writes, so this column receives an empty
// text.
const Schema<LoginUser> schema{
    "LoginUser.db3",
    "LoginUser",
    {
        {"Name", &LoginUser::Name, "varchar(8)"},
        {"Password", &LoginUser::Password},
    },
};

struct Change
{
    int rows = 0;
    std::optional<QString> forgottenName; ///< No row has it any more.
};

// Call this after the change and in the same transaction. With two rows named "ann", deleting one
// gives nothing, because the other still needs the password; deleting the second gives "ann".
std::optional<QString> nameIfGone(const Logins &table, const std::optional<LoginUser> &former)
{
    if (former && !table.first("Name = ?", {former->Name}))
        return former->Name;
    return std::nullopt;
}

Change saveRow(const LoginUser &row, const Logins &table)
{
    // insert() does not write the Id that the row carries; SQLite assigns one.
    if (row.Id == 0 || table.select().isEmpty()) {
        table.insert(row);
        return {.rows = 1};
    }
    // The old name has to be read before the update overwrites it. An Id that no row has gives no
    // former row and 0 rows, and the credential store is then left alone.
    const auto former = table.first("_id = ?", {row.Id});
    const int rows = table.update(row.Id, row);
    return {rows, nameIfGone(table, former)};
}

Change deleteRow(int id, const Logins &table)
{
    const auto former = table.first("_id = ?", {id});
    const int rows = table.remove("_id = ?", {id});
    return {rows, nameIfGone(table, former)};
}

} // namespace

UserDatabaseController::UserDatabaseController(StoreWorker &worker, ICredentialStore &credentials)
    : m_worker(worker)
    , m_credentials(credentials)
{
}

QCoro::Task<QList<LoginUser>> UserDatabaseController::GetLastLoginAsync()
{
    return withId(rememberedId);
}

QCoro::Task<std::optional<LoginUser>> UserDatabaseController::GetItemAsync(int id)
{
    const QList<LoginUser> logins = co_await withId(id);
    co_return logins.isEmpty() ? std::nullopt : std::optional(logins.first());
}

QCoro::Task<QList<LoginUser>> UserDatabaseController::GetLoginList()
{
    return withPasswords(m_worker.read(schema, [](const Logins &table) { return table.select(); }));
}

QCoro::Task<int> UserDatabaseController::SaveItemAsync(LoginUser login)
{
    const LoginUser row{.Id = login.Id, .Name = login.Name};
    // Renaming row 1 from "ann" to "bob" gives 1 row and the forgotten name "ann", so ann's
    // password is removed and bob's is set. Saving under the same name forgets nothing and just
    // sets the password.
    const Change change = co_await m_worker.write(schema, std::bind_front(saveRow, row));

    // The removal goes first: a credential store may take two names that differ in case for the same.
    std::vector<QCoro::Task<>> requests;
    if (change.forgottenName)
        requests.push_back(m_credentials.removePassword(*change.forgottenName));
    if (change.rows > 0)
        requests.push_back(m_credentials.setPassword(login.Name, login.Password));
    // A QCoro task starts when it is called, so the requests are already under way and this only
    // waits for them to end.
    for (QCoro::Task<> &request : requests)
        co_await request;
    co_return change.rows;
}

QCoro::Task<int> UserDatabaseController::DeleteItemAsync(LoginUser login)
{
    const Change change = co_await m_worker.write(schema, std::bind_front(deleteRow, login.Id));
    if (change.forgottenName)
        co_await m_credentials.removePassword(*change.forgottenName);
    co_return change.rows;
}

QCoro::Task<QList<LoginUser>> UserDatabaseController::withId(int id)
{
    return withPasswords(m_worker.read(schema, [id](const Logins &table) { return table.select("_id = ?", {id}); }));
}

// Takes the running read as a task, so that one row and a whole list get their passwords in the
// same way.
QCoro::Task<QList<LoginUser>> UserDatabaseController::withPasswords(QCoro::Task<QList<LoginUser>> rows)
{
    QList<LoginUser> logins = co_await rows;
    std::vector<QCoro::Task<QString>> passwords;
    passwords.reserve(logins.size());
    // The passwords are requested in row order, so the same index fits both lists below.
    for (const LoginUser &login : std::as_const(logins))
        passwords.push_back(m_credentials.password(login.Name));
    for (qsizetype index = 0; index < logins.size(); ++index)
        logins[index].Password = co_await passwords[index];
    co_return logins;
}

} // namespace zavo
