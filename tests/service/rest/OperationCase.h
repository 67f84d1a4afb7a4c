#pragma once

#include "tests/service/rest/ServiceFixture.h"
#include "tests/service/rest/Shown.h"

#include <functional>
#include <string>

namespace zavo::test {

/// One operation: the request that it must send, and what it must make of each kind of answer.
struct OperationCase
{
    struct Call
    {
        const char *text;
        std::function<Outcome<QString>(ZavoItemManager &, RestService &)> run;
    };

    struct Results
    {
        QString good;
        QString refused;
        QString broken; ///< "$message" and "$code" stand for the failure's.
    };

    Call call;
    QByteArray request;
    const char *body; ///< Null for none at all.
    QByteArray reply; ///< Empty when the operation does not read it.
    Results results;
};

inline void PrintTo(const OperationCase &operation, std::ostream *out)
{
    *out << operation.call.text;
}

template<typename T>
Outcome<QString> awaitShown(Pending<T> pending)
{
    const Outcome<T> outcome = await(std::move(pending));
    return {shown(outcome.value), outcome.failure};
}

#define CALL(...)                                                                                                      \
    OperationCase::Call                                                                                                \
    {                                                                                                                  \
        #__VA_ARGS__, []([[maybe_unused]] ZavoItemManager &manager, [[maybe_unused]] RestService &service) {           \
            return awaitShown(__VA_ARGS__);                                                                            \
        }                                                                                                              \
    }

class OperationTest : public ServiceFixture, public testing::WithParamInterface<OperationCase>
{
public:
    static std::string name(const testing::TestParamInfo<OperationCase> &info)
    {
        return QString(info.param.call.text).section('(', 0, 0).section('.', 1).toStdString();
    }
};

} // namespace zavo::test
