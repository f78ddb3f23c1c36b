#include "model/DataStorage.h"
#include "model/framework/Factory.h"
#include "server/game/Bots.h"
#include "server/game/services/Services.h"
#include "server/game/storage/Secrets.h"

namespace server {

namespace {

constexpr int kNoRecording = -1;
/// How far from the player's rating a volunteer's, or the maker's of a recording, may be.
constexpr int kRatingReach = 100;

/// A player who offered to stand in for bots, if one fits; otherwise one made up.
IntrusivePtr<zr::ModelUser> botFor(const Visit& visit) {
    Rows rows = visit.database.select("SELECT id FROM users JOIN bots ON id = user_id WHERE id != ? AND abs(rating - "
                                      "?) <= ? ORDER BY random() LIMIT 1",
                                      visit.sender.id, visit.sender.get_rating(), kRatingReach);
    return rows.next() ? visit.shownPlayer(rows.integer(0)) : makeBot(visit.sender.get_rating(), visit.now);
}

/// It bounds how many recordings one player can store.
bool isKnownGround(const zr::RequestSendScenario& request) {
    constexpr int kMostVariants = 16;
    return zr::DataStorage::shared().area_infoes.contains(std::to_string(request.area_index)) &&
           request.area_variant >= 0 && request.area_variant < kMostVariants &&
           (request.side == "left" || request.side == "right");
}

} // namespace

Answer serve(Visit& visit, const zr::RequestOpponentUser& request) {
    auto answer = make_intrusive<zr::ResponseOpponent>();
    answer->opponent = visit.shownPlayer(request.opponent_id);
    // The id is the other client's word, and the search would wait for ever without an opponent.
    if (!answer->opponent)
        answer->opponent = makeBot(visit.sender.get_rating(), visit.now);
    answer->battle_unical_id = randomToken();
    return answer;
}

// Nobody is served a recording of their own, nor one of a player far from their rating: a veteran's research,
// charges and hero would come with it. Without one, the client's AI plays.
Answer serve(Visit& visit, const zr::RequestScenario& request) {
    auto answer = make_intrusive<zr::ResponseScenario>();
    answer->id = kNoRecording;
    answer->opponent = botFor(visit);
    answer->battle_unical_id = randomToken();
    Rows rows = visit.database.select(
        "SELECT recordings.id, commands FROM recordings JOIN users ON users.id = user_id "
        "WHERE area = ? AND variant = ? AND side = ? AND user_id != ? AND abs(users.rating - ?) <= ? "
        "ORDER BY is_win = ? DESC, random() LIMIT 1",
        request.area_index, request.area_variant, request.side, visit.sender.id, visit.sender.get_rating(),
        kRatingReach, int{request.is_winner});
    if (rows.next()) {
        answer->id = rows.integer(0);
        answer->ai_commands = zr::Factory::shared().create_command<zr::GameplayCommandSequence>(rows.text(1));
    }
    return answer;
}

// A player's recording replaces that player's earlier one of the same ground.
Answer serve(Visit& visit, const zr::RequestSendScenario& request) {
    const auto recording = dynamic_pointer_cast<zr::GameplayCommandSequence>(request.player_commands);
    if (recording && !recording->commands.empty() && isKnownGround(request)) {
        visit.database.run(
            "INSERT INTO recordings (area, variant, side, user_id, is_win, commands) VALUES (?, ?, ?, ?, ?, ?)",
            request.area_index, request.area_variant, request.side, visit.sender.id, int{request.is_win},
            zr::Factory::to_xml(*recording));
    }
    return make_intrusive<zr::ResponseOk>();
}

Answer serve(Visit& visit, const zr::RequestMonitor& request) {
    if (request.code == zr::MonitorEvent::matchmaking_start) {
        visit.lobby.startSearch({visit.sender.id, request.area_index, visit.now});
    } else if (request.code == zr::MonitorEvent::matchmaking_end) {
        visit.lobby.endSearch(visit.sender.id);
    } else if (const auto search = visit.lobby.searchOfAnother(visit.sender.id)) {
        auto answer = make_intrusive<zr::ResponseMonitorSelect>();
        answer->user_id = search->user;
        answer->area_index = search->area;
        answer->name = visit.shownPlayer(search->user)->profile->name;
        return answer;
    }
    return make_intrusive<zr::ResponseOk>();
}

} // namespace server
