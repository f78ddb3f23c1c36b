/*
 * Pins how enumeration values convert between names, numbers and XML, and how the number helpers
 * round, parse and draw. No game data is needed. The expectations dwell on edge cases, such as
 * unknown names and empty ranges, whose results callers have to reckon with.
 */
#include "model/framework/Conversions.h"
#include "model/resources/Resource.h"
#include "model/technologies/UpgradedTechnologyParameter.h"
#include "model/units/UnitKind.h"
#include "support/model/ScriptedDraws.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <climits>

namespace {

using zr::Resource;
using zr::UnitKind;
using Parameter = zr::UpgradedTechnologyParameter;

TEST(Enumeration, ConvertsBetweenNamesAndNumbers) {
    // A default value need not be 0: this one starts at 1, while Parameter starts at 0.
    EXPECT_EQ(UnitKind(), 1);
    EXPECT_EQ(UnitKind("hero"), 4);
    EXPECT_EQ(UnitKind(3).str(), "");
    EXPECT_EQ(Resource(32).str(), "gear_3");
    EXPECT_EQ(Parameter(), 0);
    EXPECT_EQ(Parameter("attack_rate"), 27);
    EXPECT_EQ(Parameter(40).str(), "max");
    EXPECT_EQ(Parameter(41).str(), "");
}

TEST(Enumeration, AnUnknownNameBuildsZeroButAssignsNothing) {
    // Names are case-sensitive. Building from an unknown one gives 0, which here differs from the
    // default, whereas assigning it keeps the old value.
    EXPECT_EQ(UnitKind("Hero"), 0);
    UnitKind kind = UnitKind::turret;
    kind = "Hero";
    EXPECT_EQ(kind, UnitKind::turret);
    kind = "hero";
    EXPECT_EQ(kind, UnitKind::hero);
}

TEST(Enumeration, StandingAloneItIsANumberLeftOutAtTheDefault) {
    pugi::xml_document document;
    const pugi::xml_node gems = document.append_child("a");
    const pugi::xml_node gold = document.append_child("b");
    Resource().serialize(gems);
    Resource(Resource::gold).serialize(gold);
    EXPECT_FALSE(gems.first_attribute());
    EXPECT_STREQ(gold.attribute("value").value(), "2");

    Resource read;
    read.deserialize(gold);
    EXPECT_EQ(read, Resource::gold);
    // The element has no attribute, so reading it must bring back the default over the gold read
    // before.
    read.deserialize(gems);
    EXPECT_EQ(read, Resource::gems);
}

TEST(ModelConversions, FloatsHaveFiveDigitsAndNoRanges) {
    EXPECT_EQ(zr::toStr(3.14159265f), "3.1416");
    EXPECT_EQ(zr::toStr(2.f), "2");
    // Reading stops at the second dot instead of taking the text for a range.
    EXPECT_EQ(zr::strTo<float>(" 1..3"), 1);
    // Only the lower 32 bits survive, which leaves the 5.
    EXPECT_EQ(zr::toStr((1LL << 32) + 5), "5");
}

TEST(ModelConversions, ADrawNeverReachesItsUpperBound) {
    // Scripts the highest raw draw, the one most likely to reach an upper bound by rounding.
    const support::ScriptedDraws draws{Random::kRange - 1};
    EXPECT_EQ(zr::random_int(5, 5), 5);
    EXPECT_EQ(zr::random_int(5, 2), 5);
    // Empty and reversed ranges return the lower bound without using up a draw.
    EXPECT_EQ(draws.taken(), 0u);
    EXPECT_EQ(zr::random_int(10, 14), 13);
    // The width of this range does not fit into an int, so the case guards the arithmetic against
    // overflow.
    EXPECT_EQ(zr::random_int(INT_MIN, INT_MAX), -1);
    EXPECT_LT(zr::random_float(), 1);
}

} // namespace
