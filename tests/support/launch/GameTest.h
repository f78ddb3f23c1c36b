#pragma once

#include "app/launch/GameApplication.h"
#include "support/client/ClientTest.h"
#include "support/server/ServerProcess.h"

namespace support {

struct GameOptions {
    engine::Size pixels{1920, 1080};
    std::string language = "en";
    /// Real GLES, which `saveScreenshot` needs.
    bool draws = false;
    /// What the settings say at the start.
    bool consented = true;
    bool tutorialsComplete = true;
};

/// The real application against the real server, which gives cheat rights. Any mistake in a layout fails the test.
/// The waits throw when what they wait for does not come.
class GameTest : public PhoneTest {
public:
    /// Starts the application and leaves it on the loader's first frame.
    void launch(const GameOptions& options = {});
    /// The same, and on to the title scene.
    void start(const GameOptions& options = {});

    static BaseController& controller() { return BaseController::shared(); }
    static zr::ModelUser& user() { return *USER(); }
    static int balance(zr::Resource currency) { return user().system_resources->resources.at(currency); }

    /// A name anywhere in the scene, or "name/path/below/it". Where there are several, one that can be touched wins.
    static engine::Node* lookUp(const std::string& name);
    static bool isShown(const std::string& name);
    static std::string textOf(const std::string& name);

    static engine::Node& waitFor(const std::string& name);
    static void waitForScene(const std::string& name);
    static void waitForRequests();
    /// Waits for the answers, and for windows to ease in or out.
    static void settle();
    /// Touches the middle of the node, as a finger would, and settles.
    static void press(const std::string& name);

    /// Sends a request's XML, such as "<RequestCheatAddRating count='50'/>", as the player; then fetches the player
    /// anew.
    static void cheat(const std::string& request);

    ServerProcess server;
    std::optional<GameApplication> application;

protected:
    GameTest();
};

} // namespace support
