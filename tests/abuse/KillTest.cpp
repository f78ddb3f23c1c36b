/*
 * Kills the server, and then the game, with SIGKILL at random moments and checks what is left on
 * disk. The server test counts the answered changes and compares them with the gold after a
 * restart. The game test lets a separate process of the game use the test's own settings file,
 * then reads that file again to see that the account is unharmed.
 */
#include "abuse/Effort.h"
#include "base/Format.h"
#include "base/Installation.h"
#include "core/device/AppHelper.h"
#include "core/device/FileSystemUtils.h"
#include "core/device/UserData.h"
#include "model/Messages.h"
#include "support/launch/GameTest.h"
#include "support/model/GameData.h"
#include "support/model/Messages.h"

#include <csignal>
#include <thread>

namespace {

using support::ServerProcess;

IntrusivePtr<zr::ModelUser> fetch(const ServerProcess& server, const ServerProcess::Account& account) {
    return support::answerOf<zr::ResponseUser>(server.ask(account, "<RequestUser/>"))->user;
}

/// Adds one gold after another until the server is gone; gives the number that were answered.
int earnUntilItDies(const ServerProcess& server, const ServerProcess::Account& account) {
    for (int answered = 0;; ++answered) {
        try {
            server.ask(account, "<RequestCheatAddResource resource='gold' count='1'/>");
        } catch (const std::runtime_error&) {
            return answered;
        }
    }
}

TEST(KilledServer, KeepsEveryAnsweredChange) {
    // Writing to a connection whose other end has died raises SIGPIPE, which would end the test
    // process. Ignored, it leaves an ordinary error from the write.
    std::signal(SIGPIPE, SIG_IGN);
    support::loadShippedData();
    ServerProcess server({"--allow-cheats"});
    const auto account = server.registerPlayer();
    const auto gold = [&] { return fetch(server, account)->system_resources->resources.at(zr::Resource::gold); };
    abuse::Dice dice;
    for (int left = abuse::scaled(4); left > 0; --left) {
        const int before = gold();
        // The delay, 0 to 299 ms, is drawn while the lambda is made, on the test's own thread, so
        // `dice` is not shared with the killer.
        std::jthread killer([&, delay = std::chrono::milliseconds(dice.below(300))] {
            std::this_thread::sleep_for(delay);
            server.stop(SIGKILL);
        });
        const int answered = earnUntilItDies(server, account);
        // The killer must be done with `server` before the restart, or its kill could hit the new
        // process.
        killer.join();
        server.restart();
        // The last request may have been stored without its answer getting out.
        ASSERT_THAT(gold() - before, testing::AnyOf(answered, answered + 1));
    }
}

using KilledGame = support::GameTest;

TEST_F(KilledGame, KeepsItsAccount) {
    start();
    const ServerProcess::Account account{AppHelper::getUserId(), AppHelper::getAuthKey()};
    // A mark on the account: the rating is fetched from the server at the end to show that it is
    // still the same player.
    cheat("<RequestCheatAddRating count='7'/>");
    const int firstSession = UserData::shared().getSessionNumber();

    abuse::Dice dice;
    const int kills = abuse::scaled(3);
    for (int left = kills; left > 0; --left) {
        // The game is killed up to a second after it has first rewritten the settings file.
        const std::string command = engine::format(
            R"(file='%ssd.xml'; old=$(cat "$file"); '%sbin/ostravane' -headless yes -server %s >/dev/null & )"
            R"sh(while [ "$(cat "$file")" = "$old" ] && kill -0 $!; do :; done; sleep %.3f; kill -9 $! && ! wait $!)sh",
            FileSystemUtils::getWritablePath().c_str(), engine::installFolder().c_str(), server.address().c_str(),
            dice.upTo(1));
        // The shell waits until the file differs from the copy read before the launch, or until
        // kill -0 finds no process. The command succeeds only if kill -9 finds the game and `wait`
        // then gives a non-zero status, as it does for a killed process.
        ASSERT_EQ(std::system(command.c_str()), 0) << "the game was gone before it could be killed";

        // Another process has written the file, so what this one holds in memory is dropped and
        // read afresh.
        UserData::shared().open();
        AppHelper::forgetCachedAccount();
        ASSERT_EQ(AppHelper::getUserId(), account.id);
        ASSERT_EQ(AppHelper::getAuthKey(), account.key);
    }
    // Two sessions are expected for each kill, which fits one opening by the game and one by
    // `open` above: three kills add six.
    EXPECT_EQ(UserData::shared().getSessionNumber(), firstSession + 2 * kills);
    EXPECT_EQ(fetch(server, account)->get_rating(), 7);
}

} // namespace
