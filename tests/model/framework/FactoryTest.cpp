/*
 * Tests the registry that builds objects from type names and XML text and writes them back. The
 * first tests pin round trips, refusals and repeated registration. The later ones feed it nested,
 * misplaced, cut and corrupted text in bulk. These state few expectations, for what would fail
 * them is a crash, a sanitizer's report or an unexpected exception. Tests that read references
 * load the shipped data first, because names are looked up in the shared store.
 */
#include "model/framework/Factory.h"
#include "model/DataStorage.h"
#include "model/rewards/RewardKinds.h"
#include "support/model/GameData.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <random>
#include <sstream>

namespace {

using namespace zr;

/// A new object refers to no record, which is written as the empty name.
void giveEveryMapABlankRecord() {
    // Indexing a map with the empty name inserts a default record if there is none, and the fold
    // does so for each map of the store. It changes shared data, so it has to come after loading.
    DataStorage::shared().with_fields([](auto&... maps) { (maps[""], ...); });
}

TEST(Factory, EveryRegisteredTypeIsWrittenAndReadBack) {
    support::loadShippedData();
    giveEveryMapABlankRecord();
    const Factory& factory = Factory::shared();
    for (const std::string& name : factory.type_names()) {
        const IntrusivePtr<Object> object = factory.build<Object>(name);
        ASSERT_TRUE(object) << name;
        // A higher count would mean that something besides the returned handle still holds the
        // object, which would then never be freed.
        EXPECT_EQ(object->getReferenceCount(), 1) << name;
        EXPECT_EQ(object->get_type(), name);
        const std::string text = Factory::to_xml(*object);
        // Compares texts, not objects. A field that writing leaves out at its default is therefore
        // not tried here.
        EXPECT_EQ(Factory::serialize_command(factory.create_command<Object>(text)), text);
    }
}

TEST(Factory, AnUnknownOrForeignNameGivesNothingAndReadsNothing) {
    support::loadShippedData();
    const Factory& factory = Factory::shared();
    EXPECT_TRUE(factory.create_command<DataReward>("<DataRewardNoAds/>"));
    // DataUnit is registered but is no DataReward, so the result is empty instead of a pointer of
    // the wrong type.
    EXPECT_FALSE(factory.build<DataReward>("DataUnit"));
    // The last would throw if it were read.
    for (const char* text : {"", "plain text", "<", "<Nope/>", "<DataReward/>", R"(<AreaInfoVisual locale_name="x"/>)"})
        EXPECT_FALSE(factory.create_command<DataReward>(text)) << text;
    // The same text read as any Object does get read, and its unknown locale throws. This shows
    // that the refusal above happens before any member is looked at.
    EXPECT_THROW(factory.create_command<Object>(R"(<AreaInfoVisual locale_name="x"/>)"), std::out_of_range);
}

TEST(Factory, ASecondRegistrationWarnsAndWins) {
    // A registry of its own keeps the double entry out of the shared one.
    Factory factory;
    testing::internal::CaptureStdout();
    factory.registrationCommand<DataUnit>("twice");
    factory.registrationCommand<DataChest>("twice");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nI already have object with key [twice]");
    EXPECT_TRUE(factory.build<DataChest>("twice"));
}

TEST(Factory, EndlessNestingDoesNotExhaustTheStack) {
    std::string text;
    // The elements are never closed, yet an object is still expected from the text.
    for (int depth = 0; depth < 200'000; ++depth)
        text += "<CommandSequence><commands>";
    EXPECT_TRUE(Factory::shared().create_command<Object>(text));
}

void readAndWrite(const std::string& text) {
    try {
        // Hands on whatever was read, including an empty handle when the text made no sense, so
        // writing has to cope with that too.
        Factory::serialize_command(Factory::shared().create_command<Object>(text));
    } catch (const std::out_of_range&) {
        // The one failure that readers expect: a record that the store lacks.
    }
}

// These two matter under the sanitizers.
TEST(Factory, AnyTypeInAnyPlaceIsHarmless) {
    support::loadShippedData();
    for (const std::string& type : Factory::shared().type_names()) {
        std::ostringstream product;
        // Puts each type into a list of rewards, two single handles and a list of conditions, so
        // that it is out of place in at least some of them.
        product << "<DataShopProduct><rewards><" << type << "/></rewards><visual type='" << type << "'/><banner type='"
                << type << "'/><conditions><" << type << "/></conditions></DataShopProduct>";
        readAndWrite(product.str());
    }
}

TEST(Factory, CutAndCorruptedTextsAreHarmless) {
    support::loadShippedData();
    const DataStorage& data = DataStorage::shared();
    const Object* samples[] = {data.get<DataUnit>("hero_gregory"), data.get<DataChest>("golden"),
                               data.get<DataShopProduct>("offer_all_heroes"), data.get<DataTechnology>("demolition")};
    // The fixed seed makes each run damage the texts with the same bytes.
    std::mt19937 random(1);
    for (const Object* sample : samples) {
        const std::string text = Factory::to_xml(*sample);
        for (std::size_t at = 0; at < text.size(); at += 3) {
            readAndWrite(text.substr(0, at));
            // Replaces one byte by a random one, which may be a zero byte or break a multibyte
            // letter.
            readAndWrite(std::string(text).replace(at, 1, 1, static_cast<char>(random())));
        }
    }
}

} // namespace
