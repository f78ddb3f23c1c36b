/*
 * Runs the real unit records and files through the battle: every record is built for three sides,
 * and every fighter shoots, dies and walks. A table fixes which skin, clip and mirroring an attack
 * picks for a direction, and the last test holds a crowded field to a budget of draw calls. The
 * loops read the dictionary and the storage, so a new record is covered without a change here, and
 * the traces name the unit that failed.
 */
#include "battle/components/ComponentsTest.h"
#include "core/runtime/Split.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "model/DataStorage.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentRadar.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/components/ComponentsFactory.h"
#include "toolkit/layout/xmlLoader.h"

namespace {

class UnitFiles : public support::ComponentsTest {
public:
    static const zr::DataUnitsDictionary& dictionary() {
        return *zr::DataStorage::shared().get<zr::DataUnitsDictionary>(zr::DataUnitsDictionary::DEFAULT);
    }

    /// The units that look for enemies and attack them again and again.
    static std::vector<std::string> fighters() {
        // Records without damage and those with a health of 1 or less are left out, so the tests
        // below can count on a shot and a death.
        std::vector<std::string> names;
        for (const auto& [name, data] : zr::DataStorage::shared().units) {
            if (data.damage > 0 && data.health > 1)
                names.push_back(name);
        }
        return names;
    }

    /// Of the unit's visible skeleton, and empty for a unit of sprite frames.
    static std::string shownClip(const Unit& unit) {
        const SpineNode* skin = unit.getComponentAnimation()->getCurrentSkinNode();
        return skin ? skin->getCurrentAnimationName() : "";
    }

    /// Adds the names of the components that the file lists, through its templates and links.
    static void collectComponents(const std::string& path, std::set<std::string>& names) {
        // The nodes are mere handles into the document, so it has to stay alive until the loop
        // ends. The recursion has no guard against files that refer to each other in a circle.
        const auto document = xmlLoader::loadDoc(path);
        const pugi::xml_node root = document->document_element();
        // The root's name counts too, because a linked file may itself describe a component.
        names.insert(root.name());
        if (const pugi::xml_attribute base = root.attribute("template"))
            collectComponents(base.value(), names);
        for (const pugi::xml_node component : root.child("components").children()) {
            names.insert(component.name());
            if (const pugi::xml_attribute link = component.attribute("path"))
                collectComponents(link.value(), names);
        }
    }
};

TEST_F(UnitFiles, EveryRecordBuildsForEverySideAndLeavesNoComponentBehind) {
    // The count is taken on a freshly started field and compared with another fresh one, so
    // whatever the field itself holds cancels out.
    const int components = ComponentsCounter;
    for (const auto& [name, data] : zr::DataStorage::shared().units) {
        for (const Side side : {Side::player, Side::opponent, Side::neutral})
            addUnit(name, kMiddle, side);
    }
    pass(3);
    start();
    step();
    EXPECT_EQ(ComponentsCounter, components);
}

TEST_F(UnitFiles, EveryComponentIsUsedAndEverySoundExists) {
    // No file lists these: a unit adds its own side, and the battle hands it its squad.
    std::set<std::string> used{"ComponentSide", "ComponentSquad"};
    for (const auto& [name, path] : dictionary().unit_xml) {
        collectComponents(path, used);
        const auto document = xmlLoader::loadDoc(path);
        // Each attribute holds a list of sounds, so it is split before the files are looked up.
        for (const pugi::xml_attribute sounds : document->document_element().child("sounds").attributes()) {
            for (const std::string& sound : split(sounds.value()))
                EXPECT_TRUE(director().files().exists(sound)) << name << ": " << sound;
        }
    }
    // A registered component that no unit file leads to fails here, which catches dead ones as
    // well as forgotten links.
    EXPECT_THAT(ComponentsFactory::shared().getNames(), testing::IsSubsetOf(used));
}

TEST_F(UnitFiles, EveryFighterAttacksInAllDirectionsAndFallsWithItsOwnClips) {
    for (const std::string& name : fighters()) {
        for (int degrees = 0; degrees < 360; degrees += 30) {
            SCOPED_TRACE(name + " at " + toStr(degrees));
            start();
            const zr::DataUnit& data = *record(name);
            // The unit is killed below and its clip read afterwards, so a reference has to keep it
            // alive.
            const IntrusivePtr<Unit> unit = &addUnit(name, kMiddle, Side::player);
            const float radians = engine::toRadians(static_cast<float>(degrees));
            // Heights on the field count 1.5 times, so y is divided by that and the dummy stands
            // at the limit of the reach in all twelve directions. At 90 degrees with a radius of
            // 150 it would be 100 above.
            const Unit& dummy =
                addDummy(kMiddle + Vec2(std::cos(radians), std::sin(radians) / 1.5f) * data.attack_radius);
            const auto& log = listenTo(*unit);
            ASSERT_TRUE(stepUntil([&] { return log.count(ComponentEvent::attack_shot) > 0; }));
            // A unit of sprite frames has no clip name. Its empty string is expected before and
            // after death, and only skeletons must show an attack and then "death".
            const bool skeletal = !shownClip(*unit).empty();
            EXPECT_TRUE(!skeletal || shownClip(*unit).starts_with("attack")) << shownClip(*unit);
            EXPECT_TRUE(stepUntil([&] { return lossOf(dummy) > 0; }));

            setHealth(*unit, 0);
            step();
            EXPECT_EQ(shownClip(*unit), skeletal ? "death" : "");
        }
    }
}

TEST_F(UnitFiles, AnAttackPicksItsSkinClipAndMirrorByDirection) {
    // A scale of -1 mirrors the skin, so the gunner's "attack_left" serves an enemy on the right.
    // Close directions probe the borders between clips: the turret aims up at about 37 degrees for
    // {0.8, 0.6} but plainly to the right at about 26 for {0.9, 0.44}.
    const struct {
        const char* unit;
        Vec2 towards;
        const char* skin;
        const char* clip;
        float scaleX;
    } cases[] = {
        {"soldier_melee", {1, 0.1f}, "skin_up", "attack", -1},
        {"soldier_melee", {-1, 0}, "skin_down", "attack", 1},
        {"soldier_gunner", {1, 0.9f}, "skin_down", "attack_left", -1},
        {"soldier_gunner", {-0.9f, 1}, "skin_up", "attack", 1},
        {"soldier_gunner", {0, -1}, "skin_left", "attack", 1},
        {"ability_turret", {0.8f, 0.6f}, "skin", "attack_right_up", 1},
        {"ability_turret", {0.9f, 0.44f}, "skin", "attack_right", 1},
        {"ability_turret", {-0.6f, -0.8f}, "skin", "attack_left_down", 1},
        {"soldier_sniper", {1, 0}, "skin_down", "attack_left", -1},
        {"soldier_sniper", {-0.9f, -1}, "skin_down", "attack_leftdown2", 1},
        {"soldier_sniper", {0, 1}, "skin_up", "attack_up", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.unit) + " " + each.clip);
        start();
        Unit& unit = addLoner(each.unit, kMiddle);
        // The direction is stretched to some 60 units, so {1, 0.1} puts the dummy 60 to the right
        // and 6 up.
        addDummy(kMiddle + each.towards * 60);
        step(3);
        const SpineNode& skin = *unit.getComponentAnimation()->getCurrentSkinNode();
        EXPECT_EQ(skin.getName(), each.skin);
        EXPECT_EQ(skin.getCurrentAnimationName(), each.clip);
        EXPECT_EQ(skin.getScale().x, each.scaleX);
    }
}

TEST_F(UnitFiles, EveryWalkerFacesItsWayRoundABlockAndALockFreezesItsPicture) {
    for (const std::string& name : fighters()) {
        // Units that cannot move have no way to face.
        if (record(name)->velocity == 0)
            continue;
        SCOPED_TRACE(name);
        // The block covers the straight line from 800 to 1200 at the height of 700, so the squad
        // has to walk round it.
        start(
            R"(<level time="0"><map size="2732x1536"><blocks><b>950x600,1050x600,1050x800,950x800</b></blocks></map></level>)");
        Unit& unit = addUnit(name, {800, 700}, Side::player);
        battle().requestMoveSquad(unit.getSquadId(), {1200, 700});
        step();
        const engine::Node* skeleton = unit.getComponentAnimation()->getCurrentSkinNode();
        // The pictures face left unless mirrored, so a unit that sets out to the right has a scale
        // of -1. Without a skeleton the scale is read from the part named "skin".
        EXPECT_EQ((skeleton ? *skeleton : partOf(unit, "skin")).getScale().x, -1);
        EXPECT_EQ(shownClip(unit), skeleton ? "move" : "");

        // Locked in the middle of the walk, the picture must keep its "move" clip even when the
        // unit has arrived and is idle.
        unit.getComponentAnimation()->lock();
        EXPECT_TRUE(stepUntil([&] { return stateOf(unit) == State::idle; }, 15));
        EXPECT_THAT(battle().getSquadPosition(unit.getSquadId()), support::IsNear(Vec2(1200, 700), 30.f));
        EXPECT_EQ(shownClip(unit), skeleton ? "move" : "");
    }
}

TEST_F(UnitFiles, TwoWholeArmiesFightInFewDrawCalls) {
    constexpr int kDrawCallBudget = 40;
    // This comes before the start so that the field is already built with real drawing.
    useRealDrawing();
    start();
    view().addChild(build(R"(<node type="sprite" image="square.png" color="e3c692" center="0x0" size="1920x1080"/>)"),
                    -1);
    int place = 0;
    for (const std::string& name : fighters()) {
        // Fighters fill columns of five, mirrored about x = 960. The eighth, at place 7, gets
        // column 1 and row 2, an offset of (390, 480), and stands at 570 and 1350.
        const int column = place / 5;
        const int row = place % 5;
        const Vec2 offset(200.f + 190.f * static_cast<float>(column), 110.f + 185.f * static_cast<float>(row));
        addUnit(name, {960 - offset.x, offset.y}, Side::player);
        addUnit(name, {960 + offset.x, offset.y}, name.starts_with("neutral") ? Side::neutral : Side::opponent);
        ++place;
    }
    addUnit("ability_airstrike", {1400, 700}, Side::player);
    addUnit("ability_helicopter", {560, 300}, Side::opponent);

    // The budget is checked at three moments, since shots and deaths change what is drawn as the
    // fight goes on.
    for (int second = 1; second <= 3; ++second) {
        pass(1.1f);
        saveScreenshot("armies_" + toStr(second));
        EXPECT_LE(director().renderer().getDrawCalls(), kDrawCallBudget);
    }
}

} // namespace
