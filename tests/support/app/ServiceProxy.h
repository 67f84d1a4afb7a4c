#pragma once

#include <QMap>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <compare>
#include <functional>
#include <map>
#include <ostream>

namespace zavo::test {

struct Endpoint
{
    bool isPost = false;
    int code = 0;

    auto operator<=>(const Endpoint &) const = default;
    friend void PrintTo(const Endpoint &endpoint, std::ostream *out)
    {
        *out << (endpoint.isPost ? "POST " : "GET ") << endpoint.code;
    }
};

constexpr Endpoint GET(int code)
{
    return {false, code};
}

constexpr Endpoint POST(int code)
{
    return {true, code};
}

struct Call
{
    Endpoint endpoint;
    QMap<QString, QString> query; ///< Decoded.
    QByteArray body;

    QString para(int number) const { return query.value("Para" + QString::number(number)); }
};

/// Stands between the client and the sandbox. It notes each call, and makes an endpoint fail, stall or answer late.
class ServiceProxy : public QObject
{
public:
    explicit ServiceProxy(QUrl service);

    QUrl address() const;

    const QList<Call> &calls() const { return m_calls; }
    QList<Call> calls(Endpoint endpoint) const;
    void forgetCalls() { m_calls.clear(); }

    // An endpoint has one rule at a time. With "after", that many calls pass before the rule applies.

    void fail(Endpoint endpoint, int status = 500, int after = 0);
    /// With status 200.
    void answer(Endpoint endpoint, const QByteArray &body);
    /// Lets the service do its work, and gives this in place of its answer.
    void replaceAnswer(Endpoint endpoint, const QByteArray &body);
    /// Lets the service do its work, and closes the connection without its answer.
    void dropAnswer(Endpoint endpoint);
    /// Closes the connection without an answer, also of the calls that are held.
    void drop(Endpoint endpoint);
    /// Holds calls before the service sees them.
    void stall(Endpoint endpoint, int after = 0);
    /// Lets the service answer, and holds the answers.
    void delay(Endpoint endpoint);
    /// Holds calls, and gives this as their answer when they are released.
    void answerOnRelease(Endpoint endpoint, const QByteArray &body);
    /// Ends the rule. What is held stays held.
    void restore(Endpoint endpoint) { m_rules.erase(endpoint); }

    /// Waits until that many calls are held.
    void waitUntilHeld(Endpoint endpoint, int count = 1);
    /// How many of the held calls the client has given up, by closing its connection.
    int abandoned(Endpoint endpoint) const;
    /// Ends the rule and lets the held calls go on, oldest first.
    void release(Endpoint endpoint);

private:
    struct Exchange;
    using Step = std::function<void(const Exchange &)>;

    struct Rule
    {
        Step step;
        int after = 0;
    };

    struct Held
    {
        QPointer<QTcpSocket> socket;
        std::function<void()> goOn;
    };

    void read(QTcpSocket *socket);
    void forward(const Exchange &exchange, const Step &onAnswer);
    static void respond(const Exchange &exchange);

    QUrl m_service;
    QList<Call> m_calls;
    std::map<Endpoint, Rule> m_rules;
    std::map<Endpoint, std::vector<Held>> m_held;
    QNetworkAccessManager m_network;
    QTcpServer m_server;
};

} // namespace zavo::test
