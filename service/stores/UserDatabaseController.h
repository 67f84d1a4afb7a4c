#pragma once

#include "service/records/LoginUser.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace zavo {

class ICredentialStore;
class StoreWorker;

/// The remembered login. The database holds its name, the credential store its password, for as long as a row has that
/// name.
class UserDatabaseController
{
public:
    UserDatabaseController(StoreWorker &worker, ICredentialStore &credentials);

    /// The login with Id 1, or an empty list.
    QCoro::Task<QList<LoginUser>> GetLastLoginAsync();
    QCoro::Task<std::optional<LoginUser>> GetItemAsync(int id);
    QCoro::Task<QList<LoginUser>> GetLoginList();
    /// Adds a row when the Id is 0 or the table is empty, else writes the row of that Id. Gives the number of rows
    /// written.
    QCoro::Task<int> SaveItemAsync(LoginUser login);
    /// By Id. Gives the number of rows deleted.
    QCoro::Task<int> DeleteItemAsync(LoginUser login);

private:
    QCoro::Task<QList<LoginUser>> withId(int id);
    QCoro::Task<QList<LoginUser>> withPasswords(QCoro::Task<QList<LoginUser>> rows);

    StoreWorker &m_worker;
    ICredentialStore &m_credentials;
};

} // namespace zavo
