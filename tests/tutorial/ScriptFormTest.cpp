/*
 * Checks how tutorial scripts are read from XML and written back. The factory turns each element
 * into the class its tag or type names, and the tests look at the resulting lists, the defaults
 * and the text written from them. The game's data is loaded before each test, since a step's text
 * key is looked up in it during reading.
 */
#include "model/conditions/ConditionKinds.h"
#include "model/framework/Factory.h"
#include "model/tutorial/AutoActionKinds.h"
#include "model/tutorial/DataTutorial.h"
#include "model/tutorial/TutorialSteps.h"
#include "model/tutorial/TutorialWaits.h"
#include "support/model/GameData.h"

#include <gmock/gmock.h>

namespace {

using namespace zr;

class ScriptForm : public testing::Test {
protected:
    void SetUp() override { support::loadShippedData(); }

    static IntrusivePtr<DataTutorial> read(const std::string& text) {
        return Factory::shared().create_command<DataTutorial>(text);
    }
};

TEST_F(ScriptForm, AScriptKeepsItsOrderAndDropsWhatNoClassReads) {
    const auto script = read(R"(<DataTutorial name="t">
        <actions>
            <TutorialActionShowText text="tutorial_welcome" size="10x20"/>
            <TutorialActionNope/>
            <TutorialActionSleep duration="1.5" lock_touches="false">
                <auto_action type="AutoActionExitApp" code="3"/>
                <auto_actions><AutoActionClick/><AutoActionNope/><AutoActionCloseWindow/></auto_actions>
            </TutorialActionSleep>
            <TutorialAction/>
        </actions>
        <conditions><ConditionTutorialComplete data="default"/><ConditionRating rating="5"/></conditions>
        <test_data timeout="30" caption="c"/>
    </DataTutorial>)");
    ASSERT_TRUE(script);
    // Four elements give three actions: TutorialActionNope names no class and is dropped without
    // leaving a gap, while the plain TutorialAction is a class of its own and stays.
    ASSERT_EQ(script->actions.size(), 3u);
    EXPECT_EQ(script->actions[0]->get_type(), "TutorialActionShowText");
    // The cast is to a reference, so an action of another class at this place throws instead of
    // being misread.
    const auto& sleep = dynamic_cast<const TutorialActionSleep&>(*script->actions[1]);
    EXPECT_EQ(sleep.duration, 1.5f);
    EXPECT_FALSE(sleep.lock_touches);
    // A single action names its class in the type attribute, while those in the list are named by
    // their tags. Both forms may stand in one step.
    ASSERT_TRUE(sleep.auto_action);
    EXPECT_EQ(dynamic_cast<const AutoActionExitApp&>(*sleep.auto_action).code, 3);
    // Unknown classes are dropped inside a nested list too, which puts the closing action at index
    // 1.
    ASSERT_EQ(sleep.auto_actions.size(), 2u);
    EXPECT_EQ(sleep.auto_actions[1]->get_type(), "AutoActionCloseWindow");
    EXPECT_EQ(script->actions[2]->get_type(), "TutorialAction");
    ASSERT_EQ(script->conditions.size(), 2u);
    EXPECT_EQ(script->conditions[0]->get_type(), "ConditionTutorialComplete");
    EXPECT_EQ(script->test_data.timeout, 30);

    const std::string written = Factory::serialize_command(script);
    // The first writing may differ from the hand-written source, for one by the elements that were
    // dropped. From then on reading and writing must give the same text again.
    EXPECT_EQ(Factory::serialize_command(read(written)), written);
    EXPECT_THAT(written, testing::HasSubstr(R"(<TutorialActionSleep duration="1.5" lock_touches="false">)"));
}

TEST_F(ScriptForm, AnEmptyScriptStillWritesItsThreeParts) {
    const auto script = read("<DataTutorial/>");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->test_data.timeout, 600);
    // The timeout of 600 is a default and is not written, but the three parts appear even when
    // empty.
    EXPECT_EQ(Factory::serialize_command(script), "<DataTutorial><actions/><conditions/><test_data/></DataTutorial>");
}

TEST_F(ScriptForm, ATextThatTheDataLacksFailsTheReading) {
    // A key missing from the data fails the whole script at reading, unlike an unknown class,
    // which is only dropped.
    EXPECT_THROW(
        read(R"(<DataTutorial><actions><TutorialActionShowText text="no_such_text"/></actions></DataTutorial>)"),
        std::out_of_range);
}

} // namespace
