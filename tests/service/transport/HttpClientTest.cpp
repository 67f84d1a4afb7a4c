/*
 * Checks the HTTP client against real servers on the loopback address. Most tests script the
 * replies of a ScriptedServer, send a request and then look at what the server received and how
 * many connections it saw; the others use a bare QTcpServer to send bytes at their own pace.
 * Failures are compared by their message, which errorOf() returns after checking that the
 * request's token is not in it. Since client and server share the test's thread, waiting has to go
 * through await() or eventually().
 */
#include "service/transport/HttpClient.h"

#include "service/transport/Failure.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Wait.h"

#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace zavo::test {

namespace {

using namespace std::chrono_literals;

class HttpClientTest : public testing::Test
{
protected:
    static Request request() { return Request::get(1, "secret-token"); }
    Response send() { return await(client.send(request())); }

    static QString errorOf(HttpClient &client)
    {
        try {
            await(client.send(request()));
        } catch (const Error &error) {
            EXPECT_FALSE(error.message().contains("secret")) << error.what();
            return error.message();
        }
        return "none";
    }

    // Each call makes a client of its own, so no connection is left over from an earlier call.
    static QString errorFrom(const QString &url, std::chrono::milliseconds timeout = defaultTimeout)
    {
        HttpClient client(ServerAddress::parse(url), timeout);
        return errorOf(client);
    }

    // The server must be declared before the client, whose initializer asks for its address.
    ScriptedServer server;
    HttpClient client{ServerAddress::parse(server.url()), defaultTimeout};
};

TEST_F(HttpClientTest, ReusesItsConnectionAndKeepsNoCookie)
{
    server.reply("a", 200, "Set-Cookie: id=1; Path=/\r\n");
    server.reply("b", 299);
    EXPECT_EQ(send().body, "a");
    EXPECT_EQ(send().body, "b");
    EXPECT_EQ(server.connections, 1);
    // requests[1] is the second request. A null value means that the header was not sent at all,
    // not that it was empty.
    EXPECT_TRUE(server.requests[1].header("Cookie").isNull());
}

TEST_F(HttpClientTest, TheLimitStopsTheDownload)
{
    server.reply(QByteArray(9'048'000, 'x'));
    EXPECT_EQ(send().body.size(), 9'048'000);

    // This reply never ends.
    server.replyRaw("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(9'048'001, 'x'), ScriptedServer::Then::KeepOpen);
    EXPECT_EQ(errorOf(client), "The reply is longer than 9048000 bytes.");
    EXPECT_TRUE(eventually([&] { return server.openConnections == 0; }));
}

TEST_F(HttpClientTest, ACompressedReplyCountsUnpacked)
{
    // qCompress puts the size before a zlib stream.
    const auto replyPacked = [&](qsizetype size) {
        server.reply(qCompress(QByteArray(size, 'x')).sliced(4), 200, "Content-Encoding: deflate\r\n");
    };
    replyPacked(9'048'000);
    EXPECT_EQ(send().body.count('x'), 9'048'000);
    replyPacked(9'048'001);
    EXPECT_EQ(errorOf(client), "The reply is longer than 9048000 bytes.");
    // Here a failure is enough, whatever its words: Qt has a guard of its own against replies that
    // unpack out of proportion, and it may act before the client's count does.
    replyPacked(40'000'000);
    EXPECT_NE(errorOf(client), "none");
}

TEST_F(HttpClientTest, AFailureStatusDoesNotWaitForItsBody)
{
    // Only 4 of the promised 1000 bytes arrive, so a client that wanted the whole body would wait
    // until its deadline. The status comes back in the response and is not thrown.
    server.replyRaw("HTTP/1.1 500 Oops\r\nContent-Length: 1000\r\n\r\npart", ScriptedServer::Then::KeepOpen);
    EXPECT_EQ(send().statusName(), "InternalServerError");
}

TEST_F(HttpClientTest, FollowsRedirectsWithinTheOriginOnly)
{
    server.reply("moved", 302, "Location: /elsewhere\r\n");
    server.reply("here");
    EXPECT_EQ(send().body, "here");
    EXPECT_EQ(server.requests[1].line, "GET /elsewhere");

    // A 307 keeps the verb and the body, so the second server entry must again be a POST with
    // "{}". The first redirect used up requests 0 and 1, this one makes 2 and 3.
    server.reply("", 307, "Location: /again\r\n");
    server.reply("");
    await(client.send(Request::post(2, "secret-token", {}, "{}")));
    EXPECT_EQ(server.requests[3].line, "POST /again");
    EXPECT_EQ(server.requests[3].body, "{}");

    // The other server has the same host but another port, which makes it another origin. The
    // client gives back the 302 itself, and the token in the address goes nowhere.
    ScriptedServer other;
    other.reply("there");
    server.reply("", 302, "Location: " + other.url().toUtf8() + "/?Token=secret-token\r\n");
    EXPECT_EQ(send().status, 302);
    EXPECT_EQ(other.connections, 0);
}

TEST_F(HttpClientTest, SendsAChangeOnceWhenTheConnectionClosesBeforeTheAnswer)
{
    Request deletion = Request::standard(3, "secret-token");
    deletion.verb = "DELETE";
    const Request changes[] = {Request::post(2, "secret-token", {}, "{}"),
                               Request::post(2, "secret-token", {}, Body::none), deletion,
                               Request::change(9, "secret-token", {"x"})};
    for (const Request &change : changes) {
        // Qt sends a request again by itself when a kept connection turns out to be closed. For a
        // change that could mean doing it twice, so both a reused and a new connection are tried.
        for (const bool reused : {false, true}) {
            SCOPED_TRACE(change.verb.toStdString() + (reused ? " on a reused connection" : " on a new one"));
            ScriptedServer closing;
            HttpClient client(ServerAddress::parse(closing.url()), defaultTimeout);
            if (reused) {
                closing.reply("");
                await(client.send(request()));
            }
            // Room for the requests that Qt would send again by itself.
            for (int answer = 0; answer < 4; ++answer)
                closing.replyRaw("", ScriptedServer::Then::Close);
            // This is 1 on a reused connection, for the request that opened it, and 0 on a new
            // one.
            const qsizetype before = closing.requests.size();

            try {
                await(client.send(change));
                ADD_FAILURE() << "It took the closed connection for an answer.";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), "The server 127.0.0.1 closed the connection before it answered.");
            }
            EXPECT_EQ(closing.requests.size() - before, 1);
        }
    }
}

TEST_F(HttpClientTest, SilenceAndRefusalAreFailures)
{
    // The address is read while the server still listens, as the second call needs it after
    // close(). The server has no reply scripted, so the first call meets silence.
    const QString url = server.url();
    EXPECT_EQ(errorFrom(url, 50ms), "The server 127.0.0.1 did not answer in time.");
    server.close();
    EXPECT_EQ(errorFrom(url), "The server 127.0.0.1 refused the connection.");
}

TEST_F(HttpClientTest, AStopDropsTheConnectionAndAStoppedRequestIsNotSent)
{
    std::stop_source stop;
    auto sending = client.send(request(), stop.get_token());
    // The request is under way before anyone awaits it. Waiting for it to arrive makes the stop
    // fall between the request and its answer.
    ASSERT_TRUE(eventually([this] { return server.requests.size() == 1; }));
    stop.request_stop();
    EXPECT_TRUE(eventually([this] { return server.openConnections == 0; }));
    EXPECT_THROW(await(std::move(sending)), Error);
    EXPECT_EQ(client.pendingCount(), 0);

    // The token is already stopped, so the request fails before it opens a connection and the
    // count stays at 1.
    EXPECT_THROW(await(client.send(request(), stop.get_token())), Error);
    EXPECT_EQ(server.connections, 1);
}

// Qt's message handler is a plain function pointer and can't capture anything, so the list has to
// be global.
QStringList warnings;

void noteWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

TEST_F(HttpClientTest, AStopFromAnotherThreadEndsTheRequestOnItsOwnThread)
{
    std::stop_source stop;
    auto sending = client.send(request(), stop.get_token());
    ASSERT_TRUE(eventually([this] { return server.requests.size() == 1; }));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(noteWarning);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    // Stop callbacks run on the thread that calls request_stop(), but Qt's network objects may
    // only be used on their own thread. The client has to pass the stop on; otherwise Qt would
    // warn, and the list below would not be empty. After join() the stop has been requested for
    // certain.
    std::thread([&stop] { stop.request_stop(); }).join();
    EXPECT_TRUE(eventually([this] { return server.openConnections == 0; }));
    try {
        await(std::move(sending));
        ADD_FAILURE() << "the request went on";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "The request was cancelled.");
    }
    EXPECT_EQ(client.pendingCount(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(HttpClientTest, AServerThatTricklesIsCutOffAtTheDeadline)
{
    // A byte at a time, each well within the silence that the client allows.
    QTcpServer trickling;
    ASSERT_TRUE(trickling.listen(QHostAddress::LocalHost));
    QTimer drip;
    QObject::connect(&trickling, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = trickling.nextPendingConnection();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
        // With the socket as context, the timer stops writing to it once it is deleted.
        QObject::connect(&drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip.start(10ms);
    });
    // At a byte every 10 ms the body would take 10,000 seconds, and no pause comes near 500 ms.
    // The timeout therefore has to count from the start of the request and not from the last byte.
    EXPECT_EQ(errorFrom(QString("http://127.0.0.1:%1").arg(trickling.serverPort()), 500ms),
              "The server 127.0.0.1 did not answer in time.");
}

TEST_F(HttpClientTest, VerifiesTheCertificate)
{
    // Only the first passes both checks. The second is a known certificate that names another
    // host; the third names the right host but is not among the known ones.
    const QSslConfiguration trusted = selfSigned("127.0.0.1");
    const QSslConfiguration forAnotherHost = selfSigned("10.1.2.3");
    const QSslConfiguration unknown = selfSigned("127.0.0.1");

    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    // The default configuration holds for the whole process, so it is put back even when an
    // assertion leaves the test early.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });
    QSslConfiguration trusting = original;
    trusting.setCaCertificates({trusted.localCertificate(), forAnotherHost.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);

    ScriptedServer good(trusted);
    good.reply("");
    EXPECT_EQ(errorFrom(good.url()), "none");

    for (const QSslConfiguration &identity : {unknown, forAnotherHost}) {
        ScriptedServer bad(identity);
        bad.reply("");
        EXPECT_TRUE(errorFrom(bad.url()).contains("certificate"));
        // The handshake fails before any HTTP is sent, so the server never sees the token.
        EXPECT_TRUE(bad.requests.isEmpty());
    }
}

TEST_F(HttpClientTest, APlainServerAtAnHttpsAddressIsNotTakenForABadCertificate)
{
    // As any plain HTTP server answers the greeting of TLS.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    QObject::connect(&plain, &QTcpServer::newConnection, [&plain] {
        QTcpSocket *socket = plain.nextPendingConnection();
        // The answer is sent without reading anything. The client expects a TLS record and gets
        // plain text, which must be told apart from a certificate that was refused.
        socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    });
    EXPECT_EQ(errorFrom(QString("https://127.0.0.1:%1").arg(plain.serverPort())),
              "No secure connection to 127.0.0.1 could be made. The server did not speak TLS.");
}

TEST_F(HttpClientTest, ReadsTheCharacterSetThatTheReplyNames)
{
    // The byte E5 is "å" in ISO-8859-1 but an incomplete sequence in UTF-8, so the named character
    // set, here in quotes, must be the one used.
    server.reply("\xE5", 200, "Content-Type: application/json; charset=\"ISO-8859-1\"\r\n");
    EXPECT_EQ(send().utf8(), "å");
    // With no character set named the text is read as UTF-8, and the byte order mark in front is
    // left out.
    server.reply("\xEF\xBB\xBF{}");
    EXPECT_EQ(send().utf8(), "{}");
    server.reply("{}", 200, "Content-Type: application/json; charset=no-such\r\n");
    EXPECT_THROW(send().utf8(), Error);
}

TEST(ServerAddress, IsHttpsOrOnThisMachine)
{
    for (const char *text : {"https://api.example:8443/v1", "http://localhost:1", "http://127.0.0.1", "http://[::1]:1"})
        EXPECT_EQ(ServerAddress::parse(text).url().toString(), text);
    for (const char *text : {"", "api.example", "https://", "ftp://localhost", "http://api.example", "http://10.0.0.1",
                             "http://127.0.0.1.example", "http://localhost@api.example", "https://u:p@api.example",
                             "https://api.example/?a=b"})
        EXPECT_THROW(ServerAddress::parse(text), Error) << text;
}

} // namespace

} // namespace zavo::test
