/*
 * Exercises the observer where its list changes while it is being walked: subscribers that remove,
 * replace or add callbacks, throw, or destroy the observer itself. Subscribers are identified by
 * address, so the fixture's integers serve only as distinct keys. Callbacks append letters to a
 * shared string, which shows both who was called and in what order.
 */
#include "core/runtime/Singlton.h"
#include "core/runtime/Subscriptions.h"

#include <gtest/gtest.h>

namespace {

class ObserverTest : public testing::Test {
protected:
    Observer<void()>::Callback says(char word) {
        return [this, word] { heard += word; };
    }
    std::string notify() {
        observer.notify();
        // Emptying the string here lets each check see only its own round.
        return std::exchange(heard, {});
    }

    Observer<void()> observer;
    std::string heard;
    int a = 0, b = 0, c = 0;
};

TEST_F(ObserverTest, ASubscriberHasOneCallbackAndANestedNotificationIsDropped) {
    observer.add(&a, says('x'));
    observer.add(&a, says('a'));
    // Without the guard against nesting, this would call itself endlessly.
    observer.add(&b, [&] { observer.notify(); });
    observer.remove(&c);
    EXPECT_EQ(notify(), "a");
}

TEST_F(ObserverTest, DuringANotificationTheLastOperationWins) {
    observer.add(&a, [&] {
        observer.remove(&a);
        // Neither c, added and removed again, nor b, removed and added with a new callback, is
        // heard in the current round. The next round finds only the new b.
        observer.add(&c, says('c'));
        observer.remove(&c);
        observer.remove(&b);
        observer.add(&b, says('B'));
    });
    observer.add(&b, says('b'));
    EXPECT_EQ(notify(), "");
    EXPECT_EQ(notify(), "B");
}

TEST_F(ObserverTest, StaysUsableAfterACallbackThrows) {
    observer.add(&a, [&] {
        observer.add(&a, says('a'));
        throw std::runtime_error("once");
    });
    EXPECT_THROW(notify(), std::runtime_error);
    EXPECT_EQ(notify(), "a");
}

TEST_F(ObserverTest, SubscriptionsEndWithTheirOwnerWhicheverDiesFirst) {
    auto shortLived = std::make_unique<Observer<void()>>();
    {
        Subscriptions subscriptions;
        subscriptions.add(observer, &a, says('a'));
        // The observer dies inside its own notification, while the subscription list still holds
        // an entry for it. That list must later skip the dead observer and still unsubscribe from
        // the living one.
        subscriptions.add(*shortLived, &a, [&] { shortLived.reset(); });
        shortLived->notify();
        EXPECT_EQ(notify(), "a");
    }
    EXPECT_EQ(notify(), "");
}

TEST(Singlton, OnCreateRunsOnceAndAlreadyFindsTheInstance) {
    struct Lonely final : Singlton<Lonely> {
        // Calling shared() from here must return the instance under construction; creating another
        // would recurse.
        void onCreate() override { ++shared().creations; }
        int creations = 0;
    };
    EXPECT_EQ(&Lonely::shared(), &Lonely::shared());
    EXPECT_EQ(Lonely::shared().creations, 1);
}

} // namespace
