/*
 * Checks two ways of sharing work between threads: inParallel(), which is given the number of
 * parts at once, and Relay, which takes parts one by one and finishes them in wait(). In both,
 * each part is done once, an exception does not stop the other parts, and it is thrown again on
 * the calling thread. Spinning on atomics fixes which thread does a part, so that the outcome does
 * not depend on timing.
 */
#include "service/transport/Background.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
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
    // Of the parts 0 to 39 only number 5 throws, so 39 finish.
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

TEST(Relay, ThrowsWhatAPartThrewOnAPoolThreadOnceAllAreDone)
{
    std::atomic<bool> started = false;
    std::atomic<bool> mayThrow = false;
    std::atomic<int> finished = 0;
    Relay relay;
    relay.add([&] {
        started = true;
        while (!mayThrow)
            std::this_thread::yield();
        throw std::runtime_error("on the pool");
    });
    // No other thread takes a part before wait(), so this one is on the pool's.
    while (!started)
        std::this_thread::yield();
    // The first part is held back until all twenty are added, so a wait() that gave up at the
    // exception would leave some undone.
    for (int part = 0; part < 20; ++part)
        relay.add([&] { ++finished; });
    mayThrow = true;
    EXPECT_THROW(relay.wait(), std::runtime_error);
    EXPECT_EQ(finished, 20);
    // The exception was handed over by the first wait() and is not thrown twice.
    EXPECT_NO_THROW(relay.wait());
}

TEST(Relay, ThrowsTheFirstOfSeveralThatThrewOnTheWaitingThreadAndEndsAll)
{
    // With every pool thread held, the parts can only be done by the thread that waits.
    QThreadPool *pool = QThreadPool::globalInstance();
    std::atomic<bool> held = true;
    std::atomic<int> holding = 0;
    for (int thread = 0; thread < pool->maxThreadCount(); ++thread) {
        pool->start([&] {
            ++holding;
            while (held)
                std::this_thread::yield();
        });
    }
    while (holding < pool->maxThreadCount())
        std::this_thread::yield();

    std::atomic<int> finished = 0;
    {
        Relay relay;
        // On a single thread the parts run in the order they were added, so "first" is the
        // exception to expect. The logic_error is dropped.
        relay.add([] { throw std::runtime_error("first"); });
        relay.add([&] { ++finished; });
        relay.add([] { throw std::logic_error("second"); });
        try {
            relay.wait();
            ADD_FAILURE() << "nothing was thrown";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "first");
        }
        EXPECT_EQ(finished, 1);
        // The relay takes parts again after a wait() that threw. These two are done by its
        // destructor, which must swallow the exception, as one leaving a destructor ends the
        // program.
        relay.add([&] { ++finished; });
        relay.add([] { throw std::runtime_error("left for the relay to drop as it goes"); });
    }
    EXPECT_EQ(finished, 2);
    held = false;
    // The pool's tasks refer to held and holding, so they must end before those variables do.
    pool->waitForDone();
}

} // namespace
} // namespace zavo::test
