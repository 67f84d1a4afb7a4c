/*
 * Keeps one row of display options for each user name that is asked for or saved. Reading, saving
 * and resetting find the row by name, while deleting goes by Id. All of them hand a lambda to the
 * StoreWorker's write(), so that a lookup and the change that follows it form one transaction on
 * the worker thread.
 */
#include "service/stores/OptionDatabaseController.h"

#include "service/stores/StoreWorker.h"

namespace zavo {

namespace {

using Options = RecordTable<UserOPTIONS>;

const Schema<UserOPTIONS> schema{
    "UserOptions.db3",
    "UserOPTIONS",
    {
        {"Name", &UserOPTIONS::Name, "varchar(8)"},
        {"Option0", &UserOPTIONS::Option0},
        {"Option1", &UserOPTIONS::Option1},
        {"Option2", &UserOPTIONS::Option2},
        {"Option3", &UserOPTIONS::Option3},
        {"Option4", &UserOPTIONS::Option4},
        {"Option5", &UserOPTIONS::Option5},
        {"Option6", &UserOPTIONS::Option6},
        {"Option7", &UserOPTIONS::Option7},
        {"Option8", &UserOPTIONS::Option8},
        {"Option9", &UserOPTIONS::Option9},
    },
};

} // namespace

// The Id is left unset, since insert() fills it in from the new row.
UserOPTIONS OptionDatabaseController::defaultsFor(const QString &name)
{
    return {
        .Name = name,
        .Option0 = "Currency",
        .Option1 = "0",
        .Option2 = "Name",
        .Option3 = "Normal",
        .Option4 = "English",
        .Option5 = "6 Months",
        .Option6 = "0",
        .Option7 = "0",
        .Option8 = "0",
        .Option9 = "Name",
    };
}

OptionDatabaseController::OptionDatabaseController(StoreWorker &worker)
    : m_worker(worker)
{
}

QCoro::Task<UserOPTIONS> OptionDatabaseController::GetCurrentUserOptions(QString name)
{
    // This needs write() although it mostly reads: without the transaction another process could
    // add the same name between the lookup and the insert.
    return m_worker.write(schema, [name](const Options &table) {
        const auto stored = table.first("Name = ?", {name});
        return stored ? *stored : table.insert(defaultsFor(name));
    });
}

QCoro::Task<int> OptionDatabaseController::SaveUserOptions(UserOPTIONS options)
{
    return m_worker.write(schema,
                          [options](const Options &table) { return table.save(options, "Name = ?", {options.Name}); });
}

// Gives the row as stored, with its new Id.
QCoro::Task<UserOPTIONS> OptionDatabaseController::ResetCurrentUserOptions(QString name)
{
    UserOPTIONS options = defaultsFor(name);
    // A reset differs from a first sign-in here: defaultsFor() alone gives "Name".
    options.Option2 = "None";
    return m_worker.write(schema, [options](const Options &table) {
        // This removes each row of that name, so one is left after the insert. If the insert
        // fails, the rollback brings the old rows back. The key is autoincrement, so the new row
        // never reuses the old Id, and an Id read before the reset no longer matches.
        table.remove("Name = ?", {options.Name});
        return table.insert(options);
    });
}

QCoro::Task<int> OptionDatabaseController::DeleteUserOptions(UserOPTIONS options)
{
    return m_worker.write(schema, [id = options.Id](const Options &table) { return table.remove("_id = ?", {id}); });
}

} // namespace zavo
