#include "service/transport/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace zavo::test {
namespace {

TEST(InParallel, DoesEachPartOnceAndReturnsWhenAllAreDone)
{
    for (const int count : {0, 1, 3, 200}) {
        std::vector<std::atomic<int>> done(static_cast<size_t>(count));
        inParallel(count, [&](int part) { ++done[size_t(part)]; });
        for (const auto &times : done)
            EXPECT_EQ(times, 1) << count << " parts";
    }
}

TEST(InParallel, ThrowsWhatAPartThrewOnceTheOthersAreDone)
{
    std::atomic<int> finished = 0;
    const auto parts = [&](int part) {
        if (part == 5)
            throw std::runtime_error("part 5");
        ++finished;
    };
    EXPECT_THROW(inParallel(40, parts), std::runtime_error);
    EXPECT_EQ(finished, 39);
}

} // namespace
} // namespace zavo::test
