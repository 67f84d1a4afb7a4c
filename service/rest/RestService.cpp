/*
 * Sets up the service and builds its requests. The four private helpers read the session's token
 * at the moment of the call, so a request already sent keeps the token it left with. GenUri and
 * GenCall take the token from their caller instead.
 */
#include "service/rest/RestService.h"

#include "service/Resources/Lang.h"
#include "service/rest/Operation.h"

#include <utility>

namespace zavo {

RestService::RestService(ServerAddress server, Session &session, std::chrono::milliseconds timeout)
    : m_session(session)
    , m_client(std::move(server), timeout)
{
    // Messages taken from Lang follow the session's language from the start.
    Lang::setUiCulture(m_session.CurrentLang);
}

QString RestService::GenUri(int Type, const QString &Token, const QString &Para1, const QString &Para2,
                            const QString &Para3) const
{
    // Composes the address of the request that GenCall would send for the same arguments, and
    // sends nothing.
    return QString::fromLatin1(Request::standard(Type, Token, {Para1, Para2, Para3}).address(m_client.server()));
}

Pending<QString> RestService::GenCall(int Type, const QString &Token, const QString &Para1, const QString &Para2,
                                      const QString &Para3)
{
    // After an error the value is the failure's message and not JSON, so look at the outcome
    // before parsing it.
    return perform<QString>(m_client.send(Request::standard(Type, Token, {Para1, Para2, Para3})),
                            {.read = bodyAsIndentedJson, .refused = "", .failed = failureMessage});
}

QCoro::Task<Response> RestService::get(int endpoint, const QStringList &paras)
{
    return m_client.send(Request::get(endpoint, m_session.CurrentToken, paras));
}

QCoro::Task<Response> RestService::getStandard(int endpoint, const QStringList &paras)
{
    return m_client.send(Request::standard(endpoint, m_session.CurrentToken, paras));
}

QCoro::Task<Response> RestService::change(int endpoint, const QStringList &paras)
{
    return m_client.send(Request::change(endpoint, m_session.CurrentToken, paras));
}

QCoro::Task<Response> RestService::post(int endpoint, const QStringList &paras, const QByteArray &body)
{
    return m_client.send(Request::post(endpoint, m_session.CurrentToken, paras, body));
}

} // namespace zavo
