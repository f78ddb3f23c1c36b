/*
 * Plays whole scenarios in the real executable, run as a child process against a test server, and
 * checks the tutorial scripts in the game's data from inside the test process. The child's verdict
 * comes back as an exit code, with its combined output kept to explain a failure. The remaining
 * tests start the game here, look up the names that the scripts use, and follow the welcome
 * tutorial as the player leaves a battle or opens a window.
 */
#include "base/Installation.h"
#include "core/device/FileSystemUtils.h"
#include "model/DataStorage.h"
#include "model/framework/Factory.h"
#include "support/launch/GameTest.h"
#include "tutorial/TutorialHelper.h"

#include <pugixml.hpp>
#include <sys/wait.h>

#include <cstdio>

namespace {

using namespace support;

struct Outcome {
    int exitCode;
    std::string output;
};

/// The real program, with no window, for a minute at most (sanitizers get longer).
Outcome runScenario(const std::string& scenario, const std::string& server) {
#ifdef __SANITIZE_ADDRESS__
    const std::string limit = "280";
#else
    const std::string limit = "60";
#endif
    // Being a local, the folder outlives the child, which is reaped by pclose before the function
    // returns. Each run therefore gets a data folder of its own.
    const TempFolder home;
    const std::string command = "XDG_DATA_HOME='" + std::string(home.path()) + "' timeout " + limit + " '" +
                                engine::installFolder() + "bin/ostravane' -headless yes -app_mode autotest -seed 1" +
                                " -user_folder run -test_scenario " + scenario + " -server " + server + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int keeps EOF apart from a byte of 0xFF. Reading to the end before pclose also keeps the
    // child from blocking on a full pipe.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    // When the limit strikes, timeout itself exits with 124, so a hang matches neither the 42 nor
    // the 1 that the tests expect.
    return {WEXITSTATUS(status), output};
}

class Scenario : public testing::TestWithParam<const char*> {};

TEST_P(Scenario, PlaysToItsEnd) {
    const ServerProcess server;
    const Outcome outcome = runScenario(GetParam(), server.address());
    // A run that merely quits with 0 fails too.
    EXPECT_EQ(outcome.exitCode, 42) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Scenario, testing::Values("tutorial", "windows", "battles"),
                         [](const auto& test) { return test.param; });

// One case pairs an unknown scenario with a live server, the other a known scenario with an
// address where no game server was started. Both must end with 1 and name the reason.
TEST(ScriptedRun, FailsWithItsReasonRatherThanHang) {
    const ServerProcess server;
    for (const auto& [scenario, address, reason] : {std::tuple("nonsense", server.address(), "nonsense"),
                                                    {"tutorial", "http://127.0.0.1:1", "server_are_not_availabled"}}) {
        const Outcome outcome = runScenario(scenario, address);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.output, testing::HasSubstr(reason));
    }
}

using ShippedScripts = GameTest;

// Loading passes over a misspelt class in silence, and makes a blank record for a misspelt text.
TEST_F(ShippedScripts, NameOnlyStepsAndTextsThatExist) {
    start();
    pugi::xml_document data;
    ASSERT_TRUE(data.load_string(FileSystemUtils::getStringFromFile("data/data.xml").c_str()));
    const pugi::xml_node scripts = data.document_element().child("tutorials");
    // The three paths take direct children, so each element name here is a class name to build.
    for (const auto& found : scripts.select_nodes(".//actions/* | .//auto_actions/* | .//conditions/*")) {
        const pugi::xml_node element = found.node();
        EXPECT_TRUE(zr::Factory::shared().build<zr::Object>(element.name())) << element.name();
        if (const std::string text = element.attribute("text").value(); !text.empty()) {
            const std::string& words = zr::DataStorage::shared().get<zr::DataLocale>(text)->value;
            EXPECT_TRUE(!words.empty() && words != text) << text;
        }
    }
}

// The second round would fail if the first had left a step or a flag behind.
TEST_F(ShippedScripts, TheTrainingBattleCanBeLeftAndBegunAgain) {
    start({.tutorialsComplete = false});
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("button_fight");
        waitFor("tap_the_slot");
        press("button_settings");
        press("button_exit");
        waitForScene("title_scene");
        pass(3);
        // The welcome points at the battle button again, and nothing of the battle's steps is left.
        EXPECT_TRUE(isShown("tutorial_text") && isShown("tutorial_highlight"));
        EXPECT_FALSE(lookUp("tap_the_slot"));
    }
    EXPECT_FALSE(TutorialHelper::shared().isComplete("default"));
}

TEST_F(ShippedScripts, TheWelcomeGivesWayToAWindow) {
    start({.tutorialsComplete = false});
    press("bt_settings");
    EXPECT_FALSE(isShown("tutorial_text") || isShown("tutorial_highlight"));
    pressKey(engine::KeyCode::Back);
    settle();
    EXPECT_TRUE(isShown("tutorial_text") && isShown("tutorial_highlight"));
}

} // namespace
