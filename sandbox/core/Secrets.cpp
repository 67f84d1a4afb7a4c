#include "sandbox/core/Secrets.h"

#include <QPasswordDigestor>
#include <QUuid>

namespace zavo::sandbox {
namespace {

QString saltedHash(const QString &password, const QString &salt)
{
    // Few rounds: every test signs in, and all that the hash guards is made up.
    constexpr int rounds = 100;
    constexpr int length = 32;
    return salt + ':'
           + QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), rounds,
                                                length)
                 .toHex();
}

} // namespace

QString newToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString hashPassword(const QString &password)
{
    return saltedHash(password, newToken());
}

bool passwordMatches(const QString &password, const QString &stored)
{
    return saltedHash(password, stored.section(':', 0, 0)) == stored;
}

} // namespace zavo::sandbox
