/*
 * Checks the research of technologies: paying at the start, finishing by the clock, by a boost or
 * instantly, and the effect of reached levels on unit figures. The fixture starts with a full
 * purse, so a refusal points to a rule unless the test lowers a resource first. One research runs
 * at a time; user->update_timers() completes it once its duration has passed. The later tests skip
 * research and write levels directly.
 */
#include "support/model/RulesTest.h"

#include <limits>
#include <tuple>

namespace {

using namespace zr;
using Parameter = UpgradedTechnologyParameter;

class TechnologyRules : public support::RulesTest {
protected:
    TechnologyRules() { fillPurse(); }

    // Gives a reference, so a test can set the level without research. An unknown name throws.
    int& level(const std::string& name) { return research.technologies.at(name)->level; }

    SystemTechnologies& research = *user->system_technologies;
    const DataTechnology* rations = record<DataTechnology>("field_rations");
};

TEST_F(TechnologyRules, ResearchIsPaidAtItsStartAndEndsByTheClock) {
    EXPECT_TRUE(refuses("<RequestTechnologyResearch data='field_medics'/>")) << "its condition";
    purse(Resource::gear_1) = research.get_cost_next_level(rations).resources.at(Resource::gear_1) - 1;
    EXPECT_TRUE(refuses("<RequestTechnologyResearch data='field_rations'/>"));
    ++purse(Resource::gear_1);
    EXPECT_EQ(run("<RequestTechnologyResearch data='field_rations'/>"),
              "[ResourcesChanged ResourcesChanged ChangedTechnology]");
    // The purse is filled again so that the refusal comes from the research already running, not
    // from the price.
    fillPurse();
    EXPECT_TRUE(refuses("<RequestTechnologyResearch data='forced_march'/>"));

    const int end = now + research.get_research_duration(rations);
    // One second early nothing happens; at the end itself the level rises without a further
    // request.
    user->update_timers(end - 1);
    EXPECT_EQ(level("field_rations"), 0);
    user->update_timers(end);
    EXPECT_EQ(user->get_technology_tree_level(), 1);
    EXPECT_EQ(support::outline(user->pending_changes), "[ChangedTechnology]");
}

TEST_F(TechnologyRules, AnyStartTimeLeavesATimeWithinBounds) {
    constexpr int kLatest = std::numeric_limits<int>::max(), kEarliest = std::numeric_limits<int>::min();
    // Unlike a chest, an overdue research keeps its negative time, here down to the smallest int
    // instead of 0. Results that would pass either end of the int range stop there.
    for (const auto& [start, moment, left] :
         {std::tuple(kLatest, 0, kLatest), {kEarliest, kLatest, kEarliest}, {0, kEarliest, kLatest}}) {
        research.technologies.at("field_rations")->start_production_time = start;
        EXPECT_EQ(research.get_research_time_left(rations, moment), left) << start << " at " << moment;
    }
}

TEST_F(TechnologyRules, GemsFinishTheRunningResearch) {
    const char* boost = "<RequestTechnologyBoost data='field_rations'/>";
    EXPECT_TRUE(refuses(boost));
    run("<RequestTechnologyResearch data='field_rations'/>");
    purse(Resource::gems) = 0;
    EXPECT_TRUE(refuses(boost));
    purse(Resource::gems) = 1;
    // The boost raises the level at once, without waiting for update_timers().
    EXPECT_EQ(run(boost), "[ResourcesChanged ChangedTechnology]");
    EXPECT_EQ(level("field_rations"), 1);
    EXPECT_FALSE(research.has_any_researching_techonology());
}

TEST_F(TechnologyRules, InstantResearchNeedsARunningOneTheConditionsALevelLeftAndTheGems) {
    const char* instant = "<RequestTechnologyResearchInstant data='forced_march'/>";
    EXPECT_TRUE(refuses(instant));
    run("<RequestTechnologyResearch data='field_rations'/>");
    // The running technology itself and one with unmet conditions are refused even with a full
    // purse.
    EXPECT_TRUE(refuses("<RequestTechnologyResearchInstant data='field_rations'/>"));
    EXPECT_TRUE(refuses("<RequestTechnologyResearchInstant data='field_medics'/>"));

    level("forced_march") = 6;
    // One gem under the exact price. The missing gem is added after the refusal, and the purse
    // then ends at 0.
    purse(Resource::gems) =
        ModelUser::get_cost_of_boost(research.get_research_duration(record<DataTechnology>("forced_march"))) - 1;
    EXPECT_TRUE(refuses(instant));
    ++purse(Resource::gems);
    EXPECT_THAT(run(instant), testing::EndsWith("ResourcesChanged ChangedTechnology]"));
    EXPECT_EQ(std::pair(level("forced_march"), purse(Resource::gems)), std::pair(7, 0));
    // The instant level leaves the other research running.
    EXPECT_TRUE(research.is_researching(rations));
    fillPurse();
    // Level 7 is the last, so a full purse no longer helps.
    EXPECT_TRUE(refuses(instant));
}

TEST_F(TechnologyRules, UpgradesReachTheUnitsThatTheirFiltersAccept) {
    level("field_rations") = 3;
    level("reinforced_turrets") = 1;
    level("hero_training") = 8;
    // Levels count from 1 and the list from 0, so level 3 reads levels[2].
    const float forSquads = rations->parameters.at(Parameter::health).levels[2];
    const float forTurrets = record<DataTechnology>("reinforced_turrets")->parameters.at(Parameter::health).levels[0];
    // The same getter with and without the user isolates what research adds.
    const auto gain = [&](const char* name) {
        const auto* unit = record<DataUnit>(name);
        return unit->get_health(user.get(), true) - unit->get_health(nullptr, false);
    };
    EXPECT_EQ(gain("soldier_gunner"), forSquads);
    EXPECT_EQ(gain("turret_gun"), forTurrets);
    EXPECT_EQ(gain("hero_gregory"), 0) << "past the end of its list";
    // hero_training at level 8 is past its list and adds nothing to the sum.
    EXPECT_EQ(user->get_technology_upgraded_parameter(Parameter::health), forSquads + forTurrets);
}

TEST_F(TechnologyRules, SomeGettersCountTheRecordTwiceButTheUpgradeOnce) {
    level("cryo_rounds") = 1;
    // Filled in by hand instead of taken from the storage, so the expected figures do not depend
    // on the game's records.
    DataUnit turret;
    turret.kind = UnitKind::turret;
    turret.freezing = 0.1f;
    turret.cost = 25;
    turret.damage_multiplier = {{UnitKind::squad, 9}, {UnitKind::building, 50}};
    // The record's 0.1 goes in twice and the technology's share once: 0.1 + 0.1 + upgrade. The
    // building multiplier checked next stays at 50, not 100.
    EXPECT_FLOAT_EQ(turret.get_freezing(user.get(), true),
                    0.2f + user->get_technology_upgraded_parameter(Parameter::freezing));
    EXPECT_EQ(turret.get_damage_building_multiplier(user.get(), true), 50);
    EXPECT_EQ(turret.get_sell_cost(), 17);
}

} // namespace
