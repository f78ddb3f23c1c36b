/*
 * Starts the app's scripted runs, choosing the scenario from the command line or falling back on
 * the default. Any run switches scripted play on, so that errors end the process. The tutorial
 * scenario restarts the app as a new player, while another must exist in the game data and is
 * launched directly.
 */
#include "tutorial/autoplay/AutoTest.h"

#include "app/client/TutorialProgress.h"
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "core/runtime/AppArguments.h"
#include "engine/app/Director.h"
#include "model/DataStorage.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/widgets/Button.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/autoplay/AutoActionHelper.h"

namespace {

constexpr float kNewPlayerSpeed = 2;
/// Longer than the window takes to close, so it is answered once.
constexpr float kConsentPollSeconds = 0.5f;

engine::Scheduler& scheduler() {
    return engine::Director::shared().scheduler();
}

// Polled, because the window may appear at any time; while it is absent nothing happens.
void acceptConsent(float /*dt*/) {
    if (auto* accept = getNodeByPath<Button>(stage::scene(), "gdpr_window/window/button_accept"))
        accept->simulateClick();
}

void restartAsNewPlayer() {
    AutoActionHelper::setActive(true);
    // The id and the stored data must be cleared before the restart, or the app would come up as
    // the old player.
    AppHelper::setUserId(0);
    UserData::shared().clear();
    AppHelper::restart();
    scheduler().setTimeScale(kNewPlayerSpeed);
}

} // namespace

void AutoTest::leaveUnattended() {
    AutoActionHelper::setActive(true);
    scheduler().schedule(&_started, "AutoTest", engine::Timing::every(kConsentPollSeconds), acceptConsent);
}

void AutoTest::run(const std::string& scenario) {
    // Set before anything else, so that a later call without a scenario does not start a second
    // run.
    _started = true;
    if (enterNormalMode)
        enterNormalMode();
    if (scenario == "tutorial")
        return scheduler().post(restartAsNewPlayer);

    AutoActionHelper::setActive(true);
    if (!zr::DataStorage::shared().tutorials.contains(scenario))
        return AutoActionHelper::fail("the game data has no scenario named " + scenario);
    TutorialHelper::shared().launch(scenario);
    scheduler().setTimeScale(1);
}

void AutoTest::run() {
    const AppArguments& arguments = AppArguments::inst;
    if (!_started)
        run(arguments.has("-test_scenario") ? arguments.get("-test_scenario") : TutorialProgress::kDefault);
}
