#pragma once

#include "service/stores/ICredentialStore.h"

#include <QUrl>

namespace zavo {

/// The system's keychain. Passwords are kept apart by the server's origin, so that one is never sent to another.
class Keychain : public ICredentialStore
{
public:
    explicit Keychain(const QUrl &server);

    QCoro::Task<QString> password(QString userName) override;
    QCoro::Task<> setPassword(QString userName, QString password) override;
    QCoro::Task<> removePassword(QString userName) override;

private:
    QString m_service;
};

} // namespace zavo
