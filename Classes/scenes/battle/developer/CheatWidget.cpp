/*
 * Turns the description strings of the panel's buttons into actions. Most actions build a request,
 * fill it and hand it to the request manager, while a few work locally on the stored account, the
 * language or the panel itself. The simulated matches are the one exchange that waits for an
 * answer: the panel subscribes, sends, shows the chests that came and then asks for their removal.
 */
#include "scenes/battle/developer/CheatWidget.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "core/runtime/Log.h"
#include "core/runtime/Md5.h"
#include "engine/app/Director.h"
#include "engine/widgets/TextField.h"
#include "model/DataStorage.h"
#include "model/cheats/CheatRequests.h"
#include "model/player/ModelUser.h"
#include "model/rewards/RewardKinds.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/nodes/SmartScene.h"
#include "toolkit/resources/Localization.h"

#include <cstdlib>

namespace {

using Words = const ParamCollection&;

constexpr int kAboveEverything = 9999999;

/// Sends a request that `fill` has filled.
template <class Request, class Fill>
void send(const Fill& fill, Spinner spinner = Spinner::no) {
    // `fill` runs before this returns, so the callers' lambdas may capture their arguments by
    // reference.
    const auto request = make_request<Request>();
    fill(*request);
    BaseController::shared().getRequestManager().send(request, spinner);
}

// For requests that carry no fields of their own.
template <class Request>
void send() {
    send<Request>([](Request&) {});
}

template <class Record>
const Record* recordNamed(const std::string& name) {
    return zr::DataStorage::shared().get<Record>(name);
}

void showMessageBox(const std::string& title, const std::string& text) {
    engine::Director::shared().view()->showMessageBox(title, text);
}

void addResource(Words words) {
    send<zr::RequestCheatAddResource>([&](auto& request) {
        request.resource = zr::Resource(words.get("add_resource"));
        request.count = words.get<int>("count");
    });
}

// A negative count takes abilities away, which is how removeAbilities() works.
void addAbility(const zr::DataAbility* ability, int count) {
    send<zr::RequestCheatAddAbility>([&](auto& request) {
        request.ability = ability;
        request.count = count;
    });
}

void addRating(Words words) {
    send<zr::RequestCheatAddRating>([&](auto& request) { request.count = words.get<int>("add_rating"); });
}

void addChest(Words words) {
    send<zr::RequestCheatAddChest>(
        [&](auto& request) { request.chest = recordNamed<zr::DataChest>(words.get("add_chest")); });
}

void addHeroCards(Words words) {
    send<zr::RequestCheatUnitCardAdd>([&](auto& request) {
        request.data = recordNamed<zr::DataUnit>(words.get("unit"));
        request.cards = words.get<int>("add_hero_cards");
    });
}

// Goes through every ability in the game data and sends one request for each that the player has a
// model of. With 5 in storage the request carries -5, which brings the count to nothing.
void removeAbilities() {
    for (const auto& [name, ability] : zr::DataStorage::shared().abilities) {
        if (const zr::ModelAbility* owned = USER()->system_abilities->find_model(&ability))
            addAbility(&ability, -owned->storage_count);
    }
}

// The stored id, key and user data are all reset before the restart, so that the next start finds
// no account to resume.
void restartAsNewUser() {
    AppHelper::setUserId(0);
    AppHelper::setAuthKey({});
    UserData::shared().clear();
    AppHelper::restart();
}

// The language is set first, so that the title scene already starts with it.
void changeLanguage(Words words) {
    Localization::shared().set(words.get("lang"));
    BaseController::shared().runTitleScene();
}

void startAutoTest() {
    // Empty until a scenario runner is installed; the button then does nothing.
    if (CheatWidget::runAutoTest)
        CheatWidget::runAutoTest("tutorial");
}

} // namespace

bool CheatWidget::init() {
    setDispatchKeyBack(false);
    return LayerExt::init();
}

// Whole words are tried before prefixes, and what matches neither goes to the base class. The
// tables live only as long as this call, so each returned callback holds its own copy of the
// action.
NodeExt::Callback CheatWidget::get_callback_by_description(const std::string& description) {
    const std::pair<std::string_view, std::function<void()>> plainWords[] = {
        {"remove_chests", [] { send<zr::RequestCheatRemoveChests>(); }},
        {"boost_free_chests", [] { send<zr::RequestCheatBoostFreeChest>(); }},
        {"remove_abilities", removeAbilities},
        {"new_user", restartAsNewUser},
        {"auto_test", startAutoTest},
        {"switch", [this] { toggleButtons(); }},
        {"switch_to_id", [this] { switchAccount(); }},
        {"send_logs", [this] { sendLogs(); }},
        {"send_logs_show_dialog", [this] { showLogsDialog(); }},
    };
    // The prefix is also a key of the parsed description: for `add_rating:` the value under
    // `add_rating` is the number to add. An entry without a colon, such as `lang`, matches
    // whatever begins with those letters.
    const std::pair<std::string_view, std::function<void(Words)>> prefixes[] = {
        {"add_resource:", addResource},
        {"add_ability:",
         [](Words words) {
             addAbility(recordNamed<zr::DataAbility>(words.get("add_ability")), words.get<int>("count"));
         }},
        {"add_rating:", addRating},
        {"add_chest:", addChest},
        {"add_hero_cards:", addHeroCards},
        {"lang", changeLanguage},
        {"match_rewards", [this](Words words) { simulateMatches(words.get<int>("match_rewards")); }},
    };
    for (const auto& [word, act] : plainWords) {
        // Compared as a whole, so that `switch` does not catch `switch_to_id`, nor `send_logs` the
        // button that opens the dialog.
        if (description == word)
            return [act = act](auto*) { act(); };
    }
    for (const auto& [prefix, act] : prefixes) {
        // The description is parsed once, when the callback is made; a press only reads the
        // values.
        if (description.starts_with(prefix))
            return [act = act, words = ParamCollection(description)](auto*) { act(words); };
    }
    return LayerExt::get_callback_by_description(description);
}

void CheatWidget::toggleButtons() {
    // Looked up at each press. A layout without this node, or a player without the right to cheat,
    // leaves the panel unchanged.
    engine::Node* buttons = getChildByPath("buttons");
    if (buttons && USER()->allow_cheats)
        buttons->setVisible(!buttons->isVisible());
}

void CheatWidget::switchAccount() {
    // With the variable missing or empty no key can be made, so the current account is left alone.
    const char* salt = std::getenv(kSaltVariable);
    if (!salt || !*salt || !USER()->allow_cheats)
        return;
    const std::string typed = partNamed<engine::TextField>(this, "user_id_textfield").getString();
    AppHelper::setUserId(strTo<int>(typed));
    // The key is the MD5 of the id's text followed by the salt. Id and key belong together, so
    // both are stored before the restart that makes use of them.
    AppHelper::setAuthKey(md5(typed + salt));
    AppHelper::restart();
}

void CheatWidget::showLogsDialog() {
    // Nothing is shown when the layout fails to load or the panel is not in a smart scene.
    if (const auto dialog = xml::scenesTitle::load_cheats_send_logs<LayerExt>(); dialog && getSmartScene())
        getSmartScene()->addChild(dialog, kAboveEverything);
}

void CheatWidget::sendLogs() {
    const std::string message = partNamed<engine::TextField>(this, "message").getString();
    // The panel stays open here, so that a message can still be typed and sent.
    if (message.empty())
        return showMessageBox("Please enter a message", "");
    send<zr::RequestCheatSendLog>([&](auto& request) {
        request.log = Log::get();
        request.message = message;
    });
    disappearance(false);
}

// Subscribes before it sends, so that the answer finds its handler in place. Whichever comes
// first, the rewards or an error, drops both subscriptions.
void CheatWidget::simulateMatches(int count) {
    // Left waiting after a refusal, the panel would take the next real reward for its own and remove real chests.
    _awaitedRewards.add(MODEL().observerRewards, this, &CheatWidget::onMatchRewards);
    _awaitedRewards.add(MODEL().observerError, this, [this] { _awaitedRewards.clear(); });
    send<zr::RequestCheatGetMatchReward>([count](auto& request) { request.count = count; }, Spinner::yes);
}

void CheatWidget::onMatchRewards(const zr::Rewards& rewards) {
    // One request takes one answer: dropped first, the subscriptions cannot bring a later reward
    // here.
    _awaitedRewards.clear();
    std::map<std::string, int> chests;
    for (const auto& reward : rewards) {
        // Rewards of other kinds, and chests that name no fixed record, are not counted. Two
        // chests of one name and one of another give two lines, sorted by name.
        const auto* chest = dynamic_cast<const zr::DataRewardChest*>(reward.get());
        if (chest && chest->get_non_random_chest())
            ++chests[chest->get_non_random_chest()->name];
    }
    std::string text = "Got chests:";
    for (const auto& [name, count] : chests)
        text += '\n' + name + ": " + toStr(count);
    showMessageBox("Cheat Results", text);
    // The same request as the `remove_chests` button sends; it goes out even when no chest was
    // counted.
    send<zr::RequestCheatRemoveChests>();
}
