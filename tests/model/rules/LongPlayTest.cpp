/*
 * Plays a long random run of requests against one user and checks, after those that could be read,
 * that its state still obeys the rules. The fixture collects the request names from the factory;
 * anyRequest() joins one of them with random records and numbers, and expectASoundPlayer() looks
 * over the result. Two fixed seeds, one for the game's draws and one for the requests, make a
 * failing run repeatable. At the end the user must come through saving and loading unchanged.
 */
#include "core/runtime/Random.h"
#include "model/framework/Factory.h"
#include "support/model/RulesTest.h"

#include <random>

namespace {

using namespace zr;

/// Sends every kind of request with attributes that are mostly sensible and sometimes hostile.
class LongPlay : public support::RulesTest {
protected:
    LongPlay() {
        Random::fixSeed(1);
        for (const std::string& type : Factory::shared().type_names()) {
            if (type.starts_with("Request"))
                _types.push_back(type);
        }
    }

    std::string anyRequest() {
        const std::string& type = _types[_random() % _types.size()];
        std::string xml = '<' + type + " data='" + recordFor(type) + "' hero='" + anyKey(_data.units) +
                          "' unit_name='" + anyKey(_data.units) + "' ability='ability_mine' chest='iron'";
        for (const char* name :
             {"slot_index", "area_index", "friend_id", "gold", "count", "cards", "time", "left_time"})
            xml += std::string(" ") + name + "='" + number() + "'";
        for (const char* name : {"is_winner", "is_friendly", "has_radar", "blocked"})
            xml += std::string(" ") + name + "='" + std::to_string(_random() % 2) + "'";
        xml += "><skills>";
        // Nought to four items, so lists shorter and longer than a hero's three skills both occur.
        for (auto count = _random() % 5; count > 0; --count)
            xml += "<item value='" + number() + "'/>";
        return xml + "</skills></" + type + '>';
    }

    // Looks beyond what the last request touched, so that damage is caught at the step that caused
    // it.
    void expectASoundPlayer() const {
        for (const auto& [resource, count] : user->system_resources->resources)
            EXPECT_GE(count, 0) << resource.str();
        for (const auto& [name, ability] : user->system_abilities->models)
            EXPECT_GE(ability->storage_count, 0) << name;
        for (const auto& [name, technology] : user->system_technologies->technologies)
            EXPECT_LE(technology->level, technology->data->max_level) << name;
        for (const auto& [name, card] : user->system_cards->units)
            EXPECT_TRUE(card->level <= 15 && card->collected_cards >= 0 && card->get_free_skill_points() >= 0) << name;
        for (const auto& [name, achievement] : _data.achievements)
            EXPECT_LE(user->system_achievements->get_total_progress(user.get(), &achievement), 100) << name;
        EXPECT_GE(user->get_rating(), 0);
    }

private:
    template <class Map>
    std::string anyKey(const Map& map) {
        // The map must not be empty, as the remainder by zero is undefined.
        return std::next(map.begin(), _random() % map.size())->first;
    }

    std::string recordFor(const std::string& type) {
        // One time in ten a unit's name is given whatever the request wants, to try records of the
        // wrong kind.
        if (_random() % 10 == 0)
            return anyKey(_data.units);
        if (type.find("Abilit") != std::string::npos)
            return anyKey(_data.abilities);
        if (type.find("Technology") != std::string::npos)
            return anyKey(_data.technologies);
        if (type.find("Achievement") != std::string::npos)
            return anyKey(_data.achievements);
        return type.find("Unit") != std::string::npos ? anyKey(user->system_cards->units) : anyKey(_data.shop_products);
    }

    std::string number() {
        constexpr int kHostile[] = {-1, -5, 4, 1000, INT_MAX, INT_MIN};
        // Without the cast the two branches would share an unsigned type, and -1 would be written
        // as a huge positive number.
        return std::to_string(_random() % 8 == 0 ? kHostile[_random() % std::size(kHostile)]
                                                 : static_cast<int>(_random() % 4));
    }

    const DataStorage& _data = DataStorage::shared();
    std::vector<std::string> _types;
    std::mt19937 _random{1};
};

TEST_F(LongPlay, NoRunOfRequestsBreaksThePlayer) {
    // Twenty seconds a step make 600,000 seconds, nearly seven days of game time. The loop stops
    // at the first failure, which keeps the report to the request that caused it.
    for (int step = 0; step < 30'000 && !HasFailure(); ++step) {
        now += 20;
        user->update_timers(now);
        const std::string request = anyRequest();
        SCOPED_TRACE(request);
        try {
            // Only the reading is tried here. An out_of_range thrown by run() below is not caught
            // and fails the test.
            support::signedRequest(request, 0);
        } catch (const std::out_of_range&) {
            continue; // A record of the wrong kind is stopped at the reading.
        }
        run(request);
        expectASoundPlayer();
    }
    // Guards against a run in which nearly everything was refused and the checks proved little.
    EXPECT_GT(user->get_technology_tree_level(), 20) << "the run got somewhere";
    const std::string saved = Factory::to_xml(*user);
    EXPECT_EQ(Factory::serialize_command(Factory::shared().create_command<ModelUser>(saved)), saved);
}

} // namespace
