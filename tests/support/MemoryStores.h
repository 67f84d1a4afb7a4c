/*
 * Keeps settings and passwords in plain hashes that last as long as the store object, so a test
 * can seed or inspect them directly.
 */
#pragma once

#include "service/stores/ICredentialStore.h"
#include "service/stores/IPropertyStore.h"

#include <QHash>

namespace zavo::test {

struct MemoryPropertyStore : IPropertyStore
{
    // An unknown key gives an invalid QVariant rather than an error.
    QVariant value(const QString &key) const override { return values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { values[key] = value; }
    void remove(const QString &key) override { values.remove(key); }

    QVariantHash values;
};

struct MemoryCredentialStore : ICredentialStore
{
    // An unknown user gives a null string, again without an error.
    QCoro::Task<QString> password(QString userName) override { co_return passwords.value(userName); }

    QCoro::Task<> setPassword(QString userName, QString password) override
    {
        passwords[userName] = password;
        co_return;
    }

    QCoro::Task<> removePassword(QString userName) override
    {
        passwords.remove(userName);
        co_return;
    }

    QHash<QString, QString> passwords;
};

} // namespace zavo::test
