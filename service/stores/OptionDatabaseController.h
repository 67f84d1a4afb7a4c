#pragma once

#include "service/records/UserOPTIONS.h"

#include <QCoroTask>
#include <QString>

namespace zavo {

class StoreWorker;

/// The display options of everyone who has signed in on this device, by exact user name.
class OptionDatabaseController
{
public:
    explicit OptionDatabaseController(StoreWorker &worker);

    static UserOPTIONS defaultsFor(const QString &name);

    /// A user who has no row yet is given one with the defaults.
    QCoro::Task<UserOPTIONS> GetCurrentUserOptions(QString name);
    /// Writes the row of the options' Name; their Id plays no part. Gives 1.
    QCoro::Task<int> SaveUserOptions(UserOPTIONS options);
    QCoro::Task<UserOPTIONS> ResetCurrentUserOptions(QString name);
    /// By Id. Gives the number of rows deleted.
    QCoro::Task<int> DeleteUserOptions(UserOPTIONS options);

private:
    StoreWorker &m_worker;
};

} // namespace zavo
