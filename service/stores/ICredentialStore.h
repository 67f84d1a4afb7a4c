#pragma once

#include <QCoroTask>
#include <QString>

namespace zavo {

/// Where passwords are kept. A missing or locked store is no error: it then remembers nothing.
class ICredentialStore
{
public:
    virtual ~ICredentialStore() = default;

    /// Empty when there is none.
    virtual QCoro::Task<QString> password(QString userName) = 0;
    virtual QCoro::Task<> setPassword(QString userName, QString password) = 0;
    virtual QCoro::Task<> removePassword(QString userName) = 0;
};

} // namespace zavo
