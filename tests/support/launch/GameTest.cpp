/*
 * Runs the game's application inside a test and drives it by node names. The constructor passes
 * the server's address as a command line, `launch` resets what outlives a test and then starts the
 * application, and the waiting methods step the engine until a condition holds. Lookups walk the
 * current scene afresh on each call. `press` and `cheat` end in `settle`, so that the next call
 * finds the answers in and the windows at rest.
 */
#include "support/launch/GameTest.h"

#include "app/client/TutorialProgress.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/UserData.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/Split.h"
#include "engine/widgets/Text.h"
#include "model/framework/Factory.h"
#include "model/player/AccountMessages.h"
#include "support/model/GameData.h"
#include "tutorial/TutorialHelper.h"

namespace support {

namespace {

// A few long frames, since really drawing one takes a while.
constexpr float kEasingFrame = 0.1f;
constexpr int kEasingFrames = 6;

void await(const std::string& what, const std::function<bool()>& condition) {
    if (!EngineTest::stepUntil(condition))
        throw std::runtime_error("waited in vain for " + what + " in " +
                                 BaseController::shared().getCurrentSceneOrWindowName());
}

void collect(engine::Node& node, std::string_view name, std::string_view path, std::vector<engine::Node*>& found) {
    // The path is resolved only from a node whose name matches. A match without that path adds
    // nothing, and the search still goes on among its children.
    if (engine::Node* match = node.getName() == name ? getNodeByPath(&node, path) : nullptr)
        found.push_back(match);
    for (const auto& child : node.getChildren())
        collect(*child, name, path, found);
}

} // namespace

GameTest::GameTest() {
    // Kept in a variable because `arguments` holds a bare pointer into it, which a temporary
    // string would leave dangling before `parse` runs.
    const std::string address = server.address();
    const char* arguments[] = {"ostravane", "-server", address.c_str()};
    AppArguments::inst.parse(static_cast<int>(std::size(arguments)), arguments);
}

void GameTest::launch(const GameOptions& options) {
    if (options.draws)
        useRealDrawing(options.pixels);
    else
        useHeadless(options.pixels);
    // The tutorial outlives each director, as it outlives each scene.
    TutorialHelper::shared().clear();
    TutorialHelper::shared().attach();
    UserData::shared().lang_set(options.language);
    UserData::shared().write("gdpr", options.consented);
    if (options.tutorialsComplete) {
        TutorialProgress::markComplete(TutorialProgress::kDefault);
        TutorialProgress::markComplete(TutorialProgress::kChests);
    }
    // The controller and its model outlive the previous test's director and settings. The application reads the game
    // data as at a fresh start, and fails as then on a bad file.
    MODEL().user.reset();
    MODEL().setFriendlyBattleInfo(0, 0);
    forgetGameData();
    // Comes after the settings are written, so that the application starts with them. `emplace`
    // also destroys the application of an earlier launch in the same test.
    application.emplace().applicationDidFinishLaunching();
    controller().clear();
    director().step(0);
}

void GameTest::start(const GameOptions& options) {
    launch(options);
    waitForScene("title_scene");
    settle();
}

engine::Node* GameTest::lookUp(const std::string& name) {
    // "shop/buy" looks for nodes named shop and follows the path buy from each; a name without a
    // slash gets the path ".", the node itself.
    const auto [first, path] =
        splitAtFirst(name, "/").value_or(std::pair<std::string_view, std::string_view>(name, "."));
    std::vector<engine::Node*> found;
    collect(scene(), first, path, found);
    // Pairs compare from the left, so a shown node beats a hidden one, and running decides only
    // between nodes equally shown. `max_element` gives the first of equals, hence the reversed
    // range below.
    const auto reach = [](const engine::Node* node) { return std::pair(node->isShown(), node->isRunning()); };
    // Of equals the last, which lies in front.
    const auto best = std::ranges::max_element(found.rbegin(), found.rend(), {}, reach);
    return best == found.rend() ? nullptr : *best;
}

bool GameTest::isShown(const std::string& name) {
    const engine::Node* node = lookUp(name);
    return node && node->isShown();
}

std::string GameTest::textOf(const std::string& name) {
    return dynamic_cast<engine::Text&>(waitFor(name)).getString();
}

engine::Node& GameTest::waitFor(const std::string& name) {
    await(name, [&] { return isShown(name); });
    return *lookUp(name);
}

void GameTest::waitForScene(const std::string& name) {
    await(name, [&] { return scene().getName() == name; });
}

void GameTest::waitForRequests() {
    await("the answers", [] { return !controller().getRequestManager().getRequest(); });
}

void GameTest::settle() {
    waitForRequests();
    for (int frame = 0; frame < kEasingFrames; ++frame)
        director().step(kEasingFrame);
    // The frames just stepped may have sent requests of their own.
    waitForRequests();
}

void GameTest::press(const std::string& name) {
    // A node that had to be waited for may still be easing in, so it settles before the tap; one
    // shown already is tapped at once.
    if (!isShown(name)) {
        waitFor(name);
        settle();
    }
    // Looked up anew, since the frames stepped in `settle` may have replaced the node.
    tap(waitFor(name));
    settle();
}

void GameTest::cheat(const std::string& request) {
    const auto message = zr::Factory::shared().create_command<zr::Request>(request);
    if (!message)
        throw std::runtime_error("no request: " + request);
    controller().getRequestManager().send(message, Spinner::no);
    controller().getRequestManager().send(make_intrusive<zr::RequestUser>(), Spinner::no);
    settle();
}

} // namespace support
