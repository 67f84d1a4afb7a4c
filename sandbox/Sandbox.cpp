#include "sandbox/Sandbox.h"

#include "sandbox/company/Company.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"

#include <QHttpServer>
#include <QTcpServer>

#include <stdexcept>

namespace zavo::sandbox {
namespace {

const Endpoint &endpointOf(const QHttpServerRequest &request)
{
    static const Endpoints all = accountEndpoints() + companyEndpoints() + pushEndpoints() + listEndpoints()
                                 + analysisEndpoints() + activityEndpoints() + profileEndpoints()
                                 + notificationEndpoints() + noteEndpoints();
    const QString path = request.url().path();
    for (const Endpoint &endpoint : all) {
        const auto method = endpoint.verb == Get ? QHttpServerRequest::Method::Get : QHttpServerRequest::Method::Post;
        if (request.method() == method && path == QString("/api/ZAVO/%1/").arg(endpoint.code))
            return endpoint;
    }
    throw Refusal(Status::NotFound, "There is no such endpoint.");
}

/// The id of the token's user; 0 where the endpoint needs no user.
int authorize(Database &database, Access access, const QString &token)
{
    if (access == Access::Anyone)
        return 0;
    const QVariant holder = database.value(access == Access::User ? "SELECT user FROM sessions WHERE token = :token"
                                                                  : "SELECT 0 FROM company WHERE token = :token",
                                           {{":token", token}});
    if (!holder.isValid())
        throw Refusal(Status::Unauthorized, "The token is missing or unknown.");
    return holder.toInt();
}

void answer(Database &database, QDate today, const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    const auto respond = [&](Status status, const QByteArray &body) {
        responder.write(body, "application/json; charset=utf-8", static_cast<QHttpServerResponder::StatusCode>(status));
    };
    try {
        const Endpoint &endpoint = endpointOf(request);
        const QUrlQuery query(request.url());
        const int user = authorize(database, endpoint.access, query.queryItemValue("Token", QUrl::FullyDecoded));
        QByteArray body;
        database.transact([&] { body = endpoint.handler({database, today, user, query, request.body()}); });
        respond(Status::Ok, body);
    } catch (const Refusal &refusal) {
        respond(refusal.status, jsonText(refusal.what()));
    } catch (const std::exception &error) {
        qWarning("zavo-sandbox: %s", error.what());
        respond(Status::InternalServerError, jsonText(error.what()));
    }
}

} // namespace

Sandbox::Sandbox(const Options &options)
    : m_database(options.databaseFile)
    , m_server(std::make_unique<QHttpServer>())
{
    auto *listener = new QTcpServer(m_server.get());
    if (!listener->listen(QHostAddress::LocalHost, options.port)) {
        throw std::runtime_error(
            QString("Cannot listen on port %1: %2").arg(options.port).arg(listener->errorString()).toStdString());
    }
    prepareCompany(m_database, options);

    // With no route declared every request comes here, so that all refusals are made in one place.
    m_server->setMissingHandler(
        [this, today = options.today](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            answer(m_database, today, request, responder);
        });
    m_server->bind(listener);
}

Sandbox::~Sandbox() = default;

QUrl Sandbox::address() const
{
    return QString("http://127.0.0.1:%1").arg(m_server->serverPorts().constFirst());
}

} // namespace zavo::sandbox
