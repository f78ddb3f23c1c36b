/*
 * Runs requests directly against a player in memory, without a server process. The constructor
 * loads the game data before it initializes the player and the store. `run` signs a request as
 * that player, gives it the store and the time, and keeps the answer for `answered` and `refuses`.
 */
#include "support/model/RulesTest.h"

#include "model/framework/Factory.h"
#include "model/protocol/DataBaseUserMock.h"
#include "support/model/GameData.h"

namespace support {

RulesTest::RulesTest() : store(make_intrusive<zr::DataBaseUserMock>()) {
    loadShippedData();
    user->id = 7;
    user->initialize(now, "Tester");
    store->initialize(user.get(), now);
}

std::string RulesTest::run(const std::string& request) {
    const auto sent = signedRequest(request, user->id);
    sent->user_store = store;
    sent->request_time = now;
    answer = sent->execute();
    // Cleared so that the next request does not start with the changes of this one.
    user->pending_changes = nullptr;
    return outline(answer);
}

testing::AssertionResult RulesTest::refuses(const std::string& request, const std::string& text) {
    // Comparing the player's XML before and after catches a change in any field that is
    // serialized.
    const std::string before = zr::Factory::to_xml(*user);
    if (run(request) != "Error: " + text)
        return testing::AssertionFailure() << request << " was answered with " << outline(answer);
    return testing::AssertionResult(zr::Factory::to_xml(*user) == before) << request << " changed the player";
}

void RulesTest::fillPurse() {
    for (auto& [resource, count] : user->system_resources->resources)
        count = 100'000;
}

} // namespace support
