/*
 * Checks how the manager ends requests that are still under way, when they are aborted and when
 * the manager itself is destroyed. In both cases the waiting calls have to finish with a failure
 * and must not hang.
 */
#include "tests/service/rest/ServiceFixture.h"

#include <memory>

namespace zavo::test {

namespace {

using ZavoItemManagerTest = ServiceFixture;
using Owner = std::unique_ptr<ZavoItemManager>;

// The reset runs when the manager's own request completes, so the manager is destroyed while it is
// still handing out results.
QCoro::Task<> destroyAfterRequest(Owner *owner)
{
    co_await (*owner)->GetCompanyUser();
    owner->reset();
}

TEST_F(ZavoItemManagerTest, AbortFailsPendingAndLaterRequestsAtOnce)
{
    auto first = manager.GetZAVOAsync("C1");
    auto second = manager.Login({"ann", "secret"});
    EXPECT_EQ(manager.pendingRequests(), 2);

    manager.abortRequests();
    auto later = manager.DelCustFav("C1");
    EXPECT_EQ(manager.pendingRequests(), 0);
    EXPECT_TRUE(first.isReady() && second.isReady() && later.isReady());
    EXPECT_TRUE(await(std::move(first)).failure);
    // Login reports its failure by throwing, whereas the other two calls return it with their
    // value.
    EXPECT_THROW(await(std::move(second)), Error);
    EXPECT_TRUE(await(std::move(later)).failure);
}

TEST_F(ZavoItemManagerTest, AWaiterMayDestroyTheManagerWithRequestsUnderWay)
{
    // The waiter is resumed once by an answer and once by an abort, as either may end in the
    // manager's destruction.
    for (const bool answered : {true, false}) {
        ScriptedServer slow;
        auto owner = std::make_unique<ZavoItemManager>(restServiceAt(ServerAddress::parse(slow.url())));
        auto destroyer = destroyAfterRequest(&owner);
        ASSERT_TRUE(eventually([&] { return slow.requests.size() == 1; }));
        auto other = owner->GetZAVOGridSix("C1", 0, 0);
        // This request is dropped at once, so it is under way with nobody waiting for it.
        owner->GetRecipients();
        ASSERT_TRUE(eventually([&] { return slow.requests.size() == 3; }));

        if (answered)
            slow.reply("{}");
        else
            owner->abortRequests();
        await(std::move(destroyer));
        EXPECT_TRUE(other.isReady());
        EXPECT_TRUE(await(std::move(other)).failure);
    }
}

} // namespace

} // namespace zavo::test
