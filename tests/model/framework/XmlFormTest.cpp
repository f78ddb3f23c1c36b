/*
 * Pins the exact XML that objects are read from and written as. The table kForms sends one text
 * for each kind of member through reading and writing and names the expected result where it
 * differs. Other tests start from objects made in code, read twice into one object, or look at how
 * copies and comparisons treat held handles. The fixture loads the shipped data before each of its
 * tests, because references such as "camp" are looked up by name.
 */
#include "model/framework/Definition.h"
#include "model/rewards/RewardKinds.h"
#include "model/tutorial/AutoActionKinds.h"
#include "model/tutorial/TutorialSteps.h"
#include "model/tutorial/TutorialWaits.h"
#include "support/model/GameData.h"

#include <gmock/gmock.h>

namespace {

using namespace zr;

std::string rewritten(const std::string& text) {
    return Factory::serialize_command(Factory::shared().create_command<Object>(text));
}

// One round trip. In the first row exit_code="2" disappears because 2 is the default, while the
// second row keeps exit_code="0" because 0 is not.
struct Form {
    const char* what;
    const char* read;
    /// The same as `read` when null.
    const char* written = nullptr;
};

// clang-format off
const Form kForms[] = {
    {"defaults are left out", R"(<AutoActionBuildUnit data="camp" exit_on_cannot_build="true" exit_code="2"/>)", R"(<AutoActionBuildUnit data="camp"/>)"},
    {"zeros that are no defaults stay", R"(<AutoActionBuildUnit data="camp" exit_on_cannot_build="false" exit_code="0"/>)"},
    {"ints are decimal", R"(<RewardRandomRange min="0x10" max=" 12ab" count="-7"/>)", R"(<RewardRandomRange max="12" count="-7"/>)"},
    {"floats keep six digits", R"(<AutoActionTouchDrag delay_begin="0.1" delay_end="1234567"/>)", R"(<AutoActionTouchDrag delay_begin="0.1" delay_end="1.23457e+06"/>)"},
    {"a bool goes by its first letter", R"(<AutoActionFinishBattle win="1"/>)", R"(<AutoActionFinishBattle win="true"/>)"},
    {"an empty bool is false", R"(<TutorialActionSleep lock_touches=""/>)", R"(<TutorialActionSleep lock_touches="false"><auto_actions/></TutorialActionSleep>)"},
    {"texts are escaped", R"(<DataLocale name="a" value="&lt;&amp;&quot;&#10;я"/>)"},
    {"a text has a default of its own", R"(<TutorialActionShowText text="unit_level" size="650x200"/>)", R"(<TutorialActionShowText text="unit_level"><auto_actions/></TutorialActionShowText>)"},
    {"an enumeration is always written", R"(<UnitFilterKind kind="Hero"/>)", R"(<UnitFilterKind kind="squad"/>)"},
    {"the base comes first, a value always", R"(<DataRewardScore resource="gold" percent="5"/>)", R"(<DataRewardScore percent="5" resource="gold"><range/></DataRewardScore>)"},
    {"handles carry their type", R"(<TutorialAction><auto_action type="AutoActionExitApp" code="1"/><auto_actions><AutoActionClick/><AutoAction/></auto_actions></TutorialAction>)"},
    {"unknown and foreign types are dropped", R"(<TutorialAction><auto_action type="DataUnit"/><auto_actions><Nope/>text<DataChest/><AutoActionClick/></auto_actions></TutorialAction>)", R"(<TutorialAction><auto_actions><AutoActionClick/></auto_actions></TutorialAction>)"},
    {"list entries have any name", R"(<MenuBuyUnitParameters><units><x value="a"/><y/></units></MenuBuyUnitParameters>)", R"(<MenuBuyUnitParameters><units><item value="a"/><item value=""/></units></MenuBuyUnitParameters>)"},
    {"lists of values and of ints", R"(<DataTechonolyTier><levels><item><resources/></item></levels><research_duration><item value="0"/></research_duration></DataTechonolyTier>)"},
    {"a list of references", R"(<DataRewardUnitsWithLevel><units><data value="camp"/></units></DataRewardUnitsWithLevel>)"},
    {"maps sort, keep the last, and default a bad key", R"(<DataPrice><resources><pair key="gold" value="5"/><x key="gold" value="7"/><pair key="glod"/></resources></DataPrice>)", R"(<DataPrice><resources><pair key="gems" value="0"/><pair key="gold" value="7"/></resources></DataPrice>)"},
    {"a map of values", R"(<DataUnitsDictionary><unit_xml/><menu_buy_unit><pair key="t"><value path_to_xml="p"><units/></value></pair></menu_buy_unit></DataUnitsDictionary>)"},
    {"a map of lists", R"(<DataSkill><visual locale_name="" locale_desc="" locale_desc_1="" locale_desc_2=""/><base_parameters/><upgraded_parameters><pair key="damage"><value><item value="2.5"/></value></pair></upgraded_parameters></DataSkill>)"},
    {"only the first element counts", R"(<?xml version="1.0"?><UnitSkill level="2" x="1"><y/></UnitSkill><UnitSkill/>)", R"(<UnitSkill level="2"/>)"},
};
// clang-format on

class XmlForm : public testing::Test {
    void SetUp() override { support::loadShippedData(); }
};

TEST_F(XmlForm, EachKindOfMemberKeepsItsText) {
    // Expected texts follow from how values are parsed: "0x10" stops at the x and gives 0, the
    // default, so min disappears, and " 12ab" gives 12. In the map row the second "gold"
    // overwrites 5 with 7, and the misspelt "glod" falls back to gems with 0.
    for (const Form& form : kForms)
        EXPECT_EQ(rewritten(form.read), form.written ? form.written : form.read) << form.what;
}

TEST_F(XmlForm, AUnitAlwaysStatesItsVeteranHealth) {
    // The prefix ends with the bracket of the first child, which proves that a default unit writes
    // these two attributes and no others, without spelling out its children.
    EXPECT_THAT(Factory::to_xml(DataUnit()),
                testing::StartsWith(R"(<DataUnit kind="squad" veteran_health_increase="1.2"><)"));
}

TEST_F(XmlForm, ANullReferenceAndANamelessMemberAreWrittenEmpty) {
    EXPECT_EQ(Factory::to_xml(DataRewardByRating()), R"(<DataRewardByRating ladder=""/>)");
    UnitFilterKind filter;
    // The number 3 has no name among the unit kinds, so the attribute is written with nothing in
    // it.
    filter.kind = 3;
    EXPECT_EQ(Factory::to_xml(filter), R"(<UnitFilterKind kind=""/>)");
}

TEST_F(XmlForm, TheIndentedTextHasOneBlankToALevel) {
    DataPrice price;
    price.resources[Resource::gold] = 1;
    // This form also differs from the compact one by a blank before each "/>", which matters to
    // anyone comparing texts.
    EXPECT_EQ(Factory::to_indented_xml(price),
              "<DataPrice>\n <resources>\n  <pair key=\"gold\" value=\"1\" />\n </resources>\n</DataPrice>\n");
}

TEST_F(XmlForm, ASecondReadingResetsScalarsKeepsHandlesAndAppendsToLists) {
    pugi::xml_document document;
    document.load_string("<x><auto_actions><AutoAction/></auto_actions></x>");
    TutorialActionSleep sleep;
    // Both this and the handle below are absent from the text, so the reading shows which of them
    // is reset.
    sleep.duration = 3;
    sleep.auto_action = make_intrusive<AutoActionClick>();
    sleep.deserialize(document.first_child());
    // Each reading adds its one action to the list, giving 1 + 1 = 2. Code that reads into a used
    // object has to clear its lists first.
    sleep.deserialize(document.first_child());
    EXPECT_EQ(sleep.duration, 0);
    EXPECT_TRUE(sleep.auto_action);
    EXPECT_EQ(sleep.auto_actions.size(), 2u);
}

TEST_F(XmlForm, AMapOfHandlesKeepsTheKeysOfEmptyAndForeignValues) {
    pugi::xml_document document;
    document.load_string(
        R"(<m><pair key="10"><value type="DataUnit"/></pair><pair key="9"><value type="UnitSkill" level="1"/></pair><pair/></m>)");
    std::map<int, IntrusivePtr<Object>> any;
    std::map<int, IntrusivePtr<DataReward>> rewards;
    // The same text is read into two maps. A unit and a skill are both valid as Object, but
    // neither is a DataReward, so the second map keeps all three keys with null values.
    read_element(document.first_child(), any);
    read_element(document.first_child(), rewards);
    EXPECT_THAT(rewards, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, nullptr))));

    // What remains shows the other two forms: a null value is written as a pair with its key
    // alone, and the pair without a key was stored under 0. Keys are written in numeric order.
    any.erase(10);
    const pugi::xml_node written = document.append_child("m");
    write_element(written, any);
    std::ostringstream text;
    written.print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(), R"(<m><pair key="0"/><pair key="9"><value type="UnitSkill" level="1"/></pair></m>)");
}

TEST(DataObject, ACopyStartsWithOneReferenceAndSharesWhatItHolds) {
    const auto original = make_intrusive<DataChest>();
    original->rewards.push_back(make_intrusive<DataRewardNoAds>());
    // Adds a reference by hand, which the release below gives back. Without that release the chest
    // would never be freed.
    EXPECT_EQ(original->retain(), 2);

    DataChest copy = *original;
    // The count belongs to the object and is not copied. A copy that took over the 2 would claim
    // owners it does not have.
    EXPECT_EQ(copy.getReferenceCount(), 1);
    EXPECT_TRUE(copy == *original);
    *original = copy;
    // The count falls from 2 to 1, which shows that the assignment before it left the target's
    // count alone.
    EXPECT_EQ(original->release(), 1);

    // Replaces the handle in the copy only. Both rewards are of the same class and equally plain,
    // yet the chests now differ.
    copy.rewards[0] = make_intrusive<DataRewardNoAds>();
    EXPECT_TRUE(copy != *original) << "handles compare by identity";
}

TEST(DataObject, EqualitySkipsBaseFieldsAndSingleReferences) {
    const DataRewardLadder ladder;
    DataRewardByRating byRating;
    // A field of the base class and a single reference both differ here, and the comparison still
    // says equal. It cannot be used to detect such changes.
    byRating.percent = 1;
    byRating.ladder = &ladder;
    EXPECT_TRUE(byRating == DataRewardByRating());

    DataRewardScore score;
    // The range belongs to the score's own class, so here the difference is seen.
    score.range.count = 1;
    EXPECT_FALSE(score == DataRewardScore());
}

} // namespace
