/*
 * Loads XML into the one shared record storage and checks what lookups and the written text give
 * back. All tests use the same object, so each first loads the data it relies on. References
 * between records are checked as pointers, because callers may hold them across loads.
 */
#include "model/DataStorage.h"
#include "model/framework/Factory.h"
#include "support/model/GameData.h"

#include <gmock/gmock.h>

namespace {

using namespace zr;

// Key x appears twice so that the later value, Mine, has to win, and unit ghost is referred to but
// never defined.
std::string dataWithCost(int cost) {
    return R"(<d><locales><pair key="x"><value name="x" value="first"/></pair><pair key="x"><value name="x" value="Mine"/></pair></locales>)"
           R"(<abilities><pair key="mine"><value name="mine" cost=")" +
           std::to_string(cost) +
           R"("><visual locale_name="x"/></value></pair></abilities>)"
           R"(<area_infoes><pair key="0"><value><availabled_units><data value="ghost"/></availabled_units></value></pair></area_infoes></d>)";
}

// A reference to an undefined record creates it with an empty name. A plain lookup creates
// nothing: unit mine throws and stays absent.
TEST(DataStorage, ARecordMayReferToOneReadLaterOrNever) {
    DataStorage& data = DataStorage::shared();
    data.initialize(dataWithCost(1));
    EXPECT_EQ(data.get<DataAbility>("mine")->visual.locale_name->value, "Mine");
    EXPECT_EQ(data.get<DataAreaInfo>("0")->availabled_units.at(0), data.get<DataUnit>("ghost"));
    EXPECT_EQ(data.get<DataUnit>("ghost")->name, "");
    EXPECT_THROW(data.get<DataUnit>("mine"), std::out_of_range);
    EXPECT_FALSE(data.units.contains("mine"));
}

// The pointer taken before the second load must stay valid and show cost 2. Lists are refilled,
// not extended, so one unit remains.
TEST(DataStorage, LoadingAgainOverwritesInPlace) {
    DataStorage& data = DataStorage::shared();
    data.initialize(dataWithCost(1));
    const DataAbility* mine = data.get<DataAbility>("mine");
    data.initialize(dataWithCost(2));
    EXPECT_EQ(mine->cost, 2);
    EXPECT_EQ(data.get<DataAreaInfo>("0")->availabled_units.size(), 1u);
}

TEST(DataStorage, ACutFileIsLoadedAsFarAsItGoes) {
    DataStorage& data = DataStorage::shared();
    // The text ends inside the second key, so only the complete pair becomes a record.
    data.initialize(R"(<d><hero_ladders><pair key="whole"><value name="whole"/></pair><pair key="cu)");
    EXPECT_EQ(data.get<DataHeroLadder>("whole")->name, "whole");
    data.initialize("");
    EXPECT_THROW(data.get<DataHeroLadder>("cut"), std::out_of_range);
}

TEST(DataStorage, TheShippedDataSurvivesBeingWrittenAndRead) {
    support::loadShippedData();
    DataStorage& data = DataStorage::shared();
    const std::string text = Factory::to_xml(data);
    EXPECT_THAT(text, testing::StartsWith("<DataStorage><area_infoes><pair key=\"0\"><value name=\"0\""));
    data.initialize(text);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both complete texts.
    EXPECT_TRUE(Factory::to_xml(data) == text);
}

} // namespace
