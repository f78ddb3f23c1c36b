/*
 * Checks how a container hands events to its components, links them and shares them with other
 * containers, and that wrong names end in exceptions. The tests run on bare containers without a
 * unit: lambdas plugged into a probe change the container in the middle of a walk, and event logs
 * show what arrived and in which order.
 */
#include "battle/components/ComponentsTest.h"
#include "core/runtime/Exception.h"
#include "scenes/battle/components/ComponentsFactory.h"

namespace {

using testing::ElementsAre;

/// Runs a function at every event and at linking.
struct Probe : BattleComponent {
    void link() override { onLink(); }
    void dispatch(const ComponentEvent& event) override { onEvent(event.type); }

    // Both start as empty lambdas because calling an unset std::function throws, so a test sets
    // just the one it needs.
    std::function<void()> onLink = [] {};
    std::function<void(ComponentEvent::Type)> onEvent = [](auto) {};
};

// The container keeps the component alive, so the returned reference is good only while it stays
// there.
template <class T>
T& addTo(BattleComponentContainer& container) {
    const auto component = std::make_shared<T>();
    container.addComponent(component);
    return *component;
}

TEST(ComponentModel, AnEventSentFromAHandlerOvertakesTheOneBeingHandled) {
    BattleComponentContainer container;
    auto& before = addTo<support::EventLog>(container);
    auto& sender = addTo<Probe>(container);
    auto& after = addTo<support::EventLog>(container);
    sender.onEvent = [&](auto type) {
        if (type == ComponentEvent::move_order)
            sender.notify(ComponentEvent::move_start);
    };

    // The first log notes move_order, then the probe sends move_start through the whole container
    // before it returns. The last log therefore gets move_start first.
    container.dispatch(ComponentEvent::move_order);

    EXPECT_THAT(before.events, ElementsAre(ComponentEvent::move_order, ComponentEvent::move_start));
    EXPECT_THAT(after.events, ElementsAre(ComponentEvent::move_start, ComponentEvent::move_order));
}

TEST(ComponentModel, AWalkKeepsToTheListThatItBeganWithButLinkingTakesNewcomers) {
    BattleComponentContainer container;
    auto& probe = addTo<Probe>(container);
    bool newcomerLinked = false;
    // The newcomer's handler is set after addTo returns, so the flag proves that link() itself
    // reached it.
    probe.onLink = [&] { addTo<Probe>(container).onLink = [&] { newcomerLinked = true; }; };
    container.link();
    EXPECT_TRUE(newcomerLinked);

    probe.onEvent = [&](auto) {
        container.removeComponent<Probe>();
        addTo<support::EventLog>(container);
    };
    container.dispatch(ComponentEvent::unit_death);

    EXPECT_THAT(container.findComponent<support::EventLog>()->events, ElementsAre());
    EXPECT_TRUE(container.removeComponent<Probe>());
    EXPECT_FALSE(container.removeComponent<Probe>());
}

TEST(ComponentModel, ASharedComponentOutlivesOneOfItsContainers) {
    const auto shared = std::make_shared<Probe>();
    BattleComponentContainer survivor;
    {
        BattleComponentContainer doomed;
        doomed.addComponent(shared);
        survivor.addComponent(shared);
        // With two containers there is no single parent to name, so the getter throws until one of
        // them is gone.
        EXPECT_THROW(std::as_const(*shared).getParentContainer(), Exception);
    }
    EXPECT_EQ(std::as_const(*shared).getParentContainer(), &survivor);
}

TEST(ComponentModel, UnknownAndDoubledNamesAreFatal) {
    EXPECT_THROW(ComponentsFactory::shared().build("ComponentNode"), Exception);
    EXPECT_THROW(ComponentsFactory::shared().book<Probe>("ComponentMove"), Exception);
    // Names must match in case as well: "both" is read below, "Player" is not.
    EXPECT_THROW(strTo<ComponentController::State>("Idle"), Exception);
    EXPECT_THROW(strTo<Side>("Player"), Exception);
    EXPECT_THROW(toStr(static_cast<Side>(5)), Exception);
    EXPECT_EQ(strTo<Side>("both"), Side::both);
    EXPECT_EQ(toStr(Side::unknown), "unknown");
}

} // namespace
