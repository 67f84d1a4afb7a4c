/*
 * Holds the one test body that the operation tables of the other files share. It makes the same
 * call three times, against a good answer, a 404 and a connection cut short, and compares each
 * result with the row's text. The request is examined after the first call only.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

TEST_P(OperationTest, SendsItsRequestAndReadsEachAnswer)
{
    const OperationCase &operation = GetParam();
    // A second service on the same session serves the rows that call RestService directly.
    RestService service(ServerAddress::parse(server.url()), session);
    const auto call = [&] { return operation.call.run(manager, service); };

    server.reply(operation.reply);
    const auto good = call();
    EXPECT_EQ(good.value, operation.results.good);
    EXPECT_FALSE(good.failure) << good.failure->message.toStdString();

    // The count also shows that a good answer costs just one request, with no retry.
    ASSERT_EQ(server.requests.size(), 1);
    const auto request = server.requests.first();
    EXPECT_EQ(request.line, operation.request);
    EXPECT_EQ(request.body, QByteArray(operation.body));
    EXPECT_EQ(request.header("Content-Type"), operation.body ? "application/json; charset=utf-8" : "");
    EXPECT_EQ(request.header("Accept"), "application/json");
    // A change carries a body, if only an empty one, so that it cannot be sent twice. A read carries none.
    static const QStringList changesByGet{"/api/ZAVO/9/", "/api/ZAVO/14/", "/api/ZAVO/15/", "/api/ZAVO/16/"};
    // A GET on a listed path counts as a change: GetNewReminder uses /api/ZAVO/9/ and must send a
    // Content-Length of 0.
    const bool isRead = request.line.startsWith("GET ")
                        && !changesByGet.contains(QString(request.line).section(' ', 1).section('?', 0, 0));
    EXPECT_EQ(request.header("Content-Length"), isRead ? "" : QByteArray::number(request.body.size()));

    server.reply(operation.reply, 404);
    const auto refused = call();
    EXPECT_EQ(refused.value, operation.results.refused);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->message, "Server response status code: NotFound");

    server.replyCutShort();
    const auto broken = call();
    ASSERT_TRUE(broken.failure);
    EXPECT_LT(broken.failure->code, 0);
    // The query consists of name=value pairs, so an equals sign would mean that it had got into
    // the message.
    EXPECT_FALSE(broken.failure->message.contains('='));
    // The code and message are known only at run time, so they are put into the expected text
    // here.
    EXPECT_EQ(broken.value, QString(operation.results.broken)
                                .replace("$message", broken.failure->message)
                                .replace("$code", QString::number(broken.failure->code)));
}

} // namespace zavo::test
