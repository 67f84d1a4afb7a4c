#include "desktop/services/Keychain.h"

#include "app/shell/Answer.h"

#include <QTimer>

#include <qt6keychain/keychain.h>

using namespace std::chrono_literals;

namespace zavo {
namespace {

/// A locked keychain waits for its owner, who may never answer. The job then goes on without us, and deletes itself.
QCoro::Task<bool> succeeds(QKeychain::Job *job, QString userName)
{
    constexpr auto patience = 4s;

    Answer<bool> succeeded;
    QTimer deadline;
    deadline.callOnTimeout(&deadline, [&succeeded] { succeeded.give(false); });
    deadline.start(patience);
    QObject::connect(job, &QKeychain::Job::finished, &deadline,
                     [&succeeded, job] { succeeded.give(job->error() == QKeychain::NoError); });

    job->setInsecureFallback(false);
    job->setKey(userName);
    job->start();
    co_return co_await succeeded;
}

} // namespace

namespace {

/// Scheme, host and port: another port or scheme on the same host may be another service.
QString originOf(const QUrl &server)
{
    QUrl origin;
    origin.setScheme(server.scheme());
    origin.setHost(server.host());
    origin.setPort(server.port(server.scheme() == "https" ? 443 : 80));
    return origin.toString();
}

} // namespace

// An entry of the host alone, as earlier versions kept it, is never read: it may be another origin's.
Keychain::Keychain(const QUrl &server)
    : m_service("ZavoDesk " + originOf(server))
{
}

QCoro::Task<QString> Keychain::password(QString userName)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    if (co_await succeeds(job, userName))
        co_return job->textData();
    co_return QString();
}

QCoro::Task<> Keychain::setPassword(QString userName, QString password)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(password);
    co_await succeeds(job, userName);
}

QCoro::Task<> Keychain::removePassword(QString userName)
{
    co_await succeeds(new QKeychain::DeletePasswordJob(m_service), userName);
}

} // namespace zavo
