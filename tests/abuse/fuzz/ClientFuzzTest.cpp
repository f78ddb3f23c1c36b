/*
 * Two fuzz tests for the client share the fixture support::GameTest. The first collects a sample
 * server's answers to known requests, opens several windows and then hands spoilt answers straight
 * to the client's answer handler, forcing a redraw after each. The second spoils the settings file
 * on disk and checks that it still opens and still stores what is written next. Both take their
 * good inputs from running code, so start() has to come before the corpus is built.
 */
#include "abuse/fuzz/Fuzz.h"
#include "abuse/fuzz/SampleServer.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/device/FileSystemUtils.h"
#include "core/device/UserData.h"
#include "core/runtime/Random.h"
#include "support/launch/GameTest.h"
#include "toolkit/resources/Localization.h"

#include <fstream>

namespace {

// The using declarations let the test call onAnswer directly, so an answer arrives without a
// request having been sent.
class Postman final : public RequestManager {
public:
    using RequestManager::onAnswer;
    using RequestManager::RequestManager;
};

using FuzzAnswers = support::GameTest;

TEST_F(FuzzAnswers, NoneCrashesTheTitleOrItsWindows) {
    start();
    tolerateMistakes();
    Random::fixSeed(abuse::seed());
    abuse::SampleServer sample;
    abuse::Corpus answers;
    // One server answers the requests in their listed order, so an answer can reflect what earlier
    // requests changed.
    for (const std::string& request : abuse::SampleServer::requests())
        answers.push_back(sample.ask(request).body);
    const std::string wholePlayer = sample.ask("<RequestUser/>").body;
    // Ten more copies give the whole player extra weight when an input is picked from the corpus.
    answers.insert(answers.end(), 10, wholePlayer);

    for (const char* word : {"heroroom", "items", "achievements", "technologies", "open_friends", "open_shop"})
        controller().get_callback_by_description(word)(nullptr);
    settle();
    // Taken after settle(), so the windows opened above count as the base state and survive the
    // clearing after each input.
    const engine::Node::Children windows = scene().getChildren();
    Postman postman(controller());

    abuse::fuzz(answers, 200, [&](const std::string& answer) {
        postman.onAnswer(answer);
        // A change stays unseen until the screens redraw.
        for (const auto* observer : {&MODEL().observerResourcesChanged, &MODEL().observerAbilityChanged,
                                     &MODEL().observerAchievementChanged, &MODEL().observerRatingChanged,
                                     &MODEL().observerChestFreeSlotChanged, &MODEL().observerFriendsListChanged})
            observer->notify();
        MODEL().observerTime.notify(CURRENT_TIME());
        MODEL().observerSelectedHeroChanged.notify(user().selected_hero);
        for (int slot = 0; slot < zr::game_params().chest_slots_count; ++slot)
            MODEL().observerChestSlotChanged.notify(slot);

        // The loop runs over a copy because removeFromParent changes the scene's own list of
        // children.
        for (const auto& child : engine::Node::Children(scene().getChildren())) {
            if (std::ranges::find(windows, child) == windows.end())
                child->removeFromParent();
        }
        // A good answer with the whole player follows each spoilt one, so that the next input does
        // not start from a damaged player.
        postman.onAnswer(wholePlayer);
    });
}

using FuzzSettings = support::GameTest;

TEST_F(FuzzSettings, AnyFileOpensAndKeepsWhatIsWrittenNext) {
    start();
    const std::string path = FileSystemUtils::getWritablePath() + "sd.xml";
    abuse::fuzz({FileSystemUtils::getStringFromFile(path)}, 200, [&](const std::string& file) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before open() reads it.
        std::ofstream(path) << file;
        UserData::shared().open();
        AppHelper::forgetCachedAccount();
        AppHelper::getUserId();
        Localization::shared().init();
        EXPECT_TRUE(Localization::shared().hasKey("button_ok"));

        AppHelper::setAuthKey("kept");
        // Reopening the store and forgetting the account before the comparison keeps it from
        // merely reading back a value still held in memory.
        UserData::shared().open();
        AppHelper::forgetCachedAccount();
        EXPECT_EQ(AppHelper::getAuthKey(), "kept");
    });
}

} // namespace
