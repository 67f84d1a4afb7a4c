#include "tests/support/Wait.h"

#include <QTest>

namespace zavo::test {

bool eventually(const std::function<bool()> &condition)
{
    // Generous: it only bounds a failing test, on a machine that may be busy.
    constexpr int patienceMs = 30'000;
    return QTest::qWaitFor(condition, patienceMs);
}

} // namespace zavo::test
