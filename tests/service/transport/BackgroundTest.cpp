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

TEST(Relay, DoesEachPartOnceAndWaitsForAll)
{
    for (const int count : {0, 1, 200}) {
        std::vector<std::atomic<int>> done(static_cast<size_t>(count));
        {
            Relay relay;
            for (auto &times : done)
                relay.add([&times] { ++times; });
            relay.wait();
            for (const auto &times : done)
                EXPECT_EQ(times, 1) << count << " parts";
        }
        // Waiting again, as the relay does when it goes, does nothing twice.
        for (const auto &times : done)
            EXPECT_EQ(times, 1) << count << " parts";
    }
}

} // namespace
} // namespace zavo::test
