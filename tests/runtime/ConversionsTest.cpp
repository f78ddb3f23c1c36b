/*
 * Pins down how the runtime reads and writes small pieces of text: points, numbers, colours,
 * stretch rules, parameter lines, formulas, XML and JSON. The larger groups are tables of cases,
 * and a failure there names the text that was read. Much unreadable text quietly gives a default,
 * whereas broken JSON throws.
 */
#include "core/runtime/Calculate.h"
#include "core/runtime/JsonHelper.h"
#include "core/runtime/ParamCollection.h"
#include "core/runtime/Split.h"
#include "core/runtime/Strech.h"
#include "core/runtime/XmlAccessors.h"
#include "support/model/ScriptedDraws.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using support::ScriptedDraws;

TEST(Conversions, PointsMayBeAnchoredToTheScreen) {
    // The anchored cases count from this size: "frame" takes half of each side, 1000x500, and the
    // added -30 makes it 1000x470.
    setScreenSizeProvider([] { return Size(2000, 1000); });
    const std::pair<const char*, Vec2> cases[] = {
        {"100x200", {100, 200}},
        {"100", {}},
        {"add:5x5", {5, 5}},
        {"frame:0.5x0.5add:0x-30", {1000, 470}},
        {"righttop:-100x-50", {1900, 950}},
        {"halfbottom:1x2", {1001, 2}},
        {"lefthalf:0x0", {0, 500}},
    };
    for (const auto& [text, point] : cases)
        EXPECT_TRUE(strToPoint(text) == point) << text;
    EXPECT_EQ(toStr(strToRect("10x20,100x50")), "10.00x20.00,100.00x50.00");
    // The fraction is cut off towards zero, not rounded: -1.9 gives -1 and 2.9 gives 2.
    EXPECT_EQ(pointToStrRound({-1.9f, 2.9f}), "-1x2");
}

TEST(Conversions, ARangeNeverGivesItsUpperEnd) {
    // The draws are used in order: a half gives 1 + 0.5 * 2 = 2, and the last value below kRange
    // must still come out under 1.
    const ScriptedDraws draws{ScriptedDraws::fraction(0.5), Random::kRange - 1};
    EXPECT_EQ(strToFloat("1..3"), 2);
    EXPECT_LT(Random::unit(), 1);
}

TEST(Conversions, WhatCannotBeReadGivesADefault) {
    EXPECT_FALSE(strToBool("TRUE") || strToBool("1"));
    EXPECT_EQ(strToInt(" +12px"), 12);
    // Reading stops at the first character that is no decimal digit, so "0x10" gives its leading
    // 0.
    EXPECT_EQ(strToInt("0x10"), 0);
    EXPECT_EQ(strToFloat("nan"), 0);
    // Unsigned values are written as signed 32-bit ones: 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(toStr(3'000'000'000u), "-1294967296");
    EXPECT_TRUE(strToColor3B("FF8000") == (Rgb{255, 128, 0}) && strToColor3B("") == kWhite &&
                strToColor3B("ff8") == kRed);
    EXPECT_EQ(toStr(strToBlendFunc("GL_SRC_ALPHA,GL_ONE")), "additive");
    // The space after the comma spoils the second name, which then falls back to Zero.
    EXPECT_EQ(strToBlendFunc("GL_SRC_ALPHA, GL_ONE").destination, BlendFactor::Zero);
    EXPECT_EQ(std::vector({strToKeyCode("BACK"), strToKeyCode("F3"), strToKeyCode("9"), strToKeyCode("a")}),
              std::vector({KeyCode(6), KeyCode(49), KeyCode(85), KeyCode(0)}));
}

TEST(Strech, FitsWithinItsLimitsAndKeepsAMirror) {
    // The content is 100x50, so a box of 300x100 allows factors of 3 and 2: "min" takes 2 and
    // "max" takes 3. A negative scale keeps its sign, and "x" leaves the other axis at 7.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {"300x100:min", {1, 1}, {2, 2}},
        {"300x100:max", {1, 1}, {3, 3}},
        {"300x100:min", {-1, 1}, {-2, 2}},
        {"300x100:x[maxx:1.5]", {1, 7}, {1.5f, 7}},
        {"300x100:xy[maxu:1,min:1.5]", {1, 1}, {3, 1.5f}},
        {"junk", {4, 5}, {4, 5}},
    };
    for (const auto& [rule, before, after] : cases)
        EXPECT_TRUE(strToStrech(rule).fit({100, 50}, before) == after) << rule;
}

TEST(ParamCollection, ReadsAndWritesItsLine) {
    // The byte \x01 stands for a comma inside a value, as a bare one would end the entry. The
    // literal is split because the 2 would otherwise be read as part of the escape.
    const ParamCollection parameters("k,b:x:y,:5,a:1\x01"
                                     "2,,");
    EXPECT_EQ(parameters.get("a"), "1,2");
    EXPECT_EQ(parameters.get<int>("absent", "7"), 7);
    // Entries come out sorted by key; the one with an empty key is gone, and k, having no value,
    // gets no colon.
    EXPECT_EQ(parameters.string(), "a:1\x01"
                                   "2,b:x:y,k");
    // Empty parts are kept at the start and in the middle, but not after the last separator.
    EXPECT_THAT(split(",a,,b,", ','), testing::ElementsAre("", "a", "", "b"));
}

TEST(Calculate, FollowsItsPrecedenceAndKeepsASignWithItsOperand) {
    // A comparison ranks with + and goes from left to right, so "4<1+2" is (4<1)+2 = 2. The
    // bracketed 1/3 goes on as 0.33, which gives 0.99.
    const std::pair<const char*, float> cases[] = {
        {"1+2*3", 7},
        {"7-2-1", 4},
        {"1+2<4", 1},
        {"4<1+2", 2},
        {"50%", 0.5f},
        {"(1/3)*3", 0.99f},
        {"max(2;5)+1", 6},
        {"fibonacci(6)", 8},
        {"triangular(3)", 7},
        {"int(sqrt(x*2))", 2},
        {"2*(0-3)", -6},
        {"1-(0-3)", 4},
        {"-x*2", -8},
        {"", 0},
        {")(", 0},
        {"fibonacci(2000000000)>1", 1},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_FLOAT_EQ(calculate(formula, {{"x", 4}}), value) << formula;
}

TEST(Accessors, XmlIsDecimalAndShortAndJsonFailuresShow) {
    pugi::xml_document document;
    document.load_string("<a n='010' f=''/>");
    set(document.first_child().attribute("f"), 0.1f);
    EXPECT_EQ(get<std::string>(document.first_child(), "f"), "0.1");
    // A leading zero does not mean octal: "010" is 10, not 8.
    EXPECT_EQ(get<int>(document.first_child(), "n"), 10);
    EXPECT_EQ(get<int>(document.first_child(), "absent", 3), 3);

    Json::Value json = JsonHelper::strToJson("{\"a\": 1}");
    set(json["b"], 5'000'000'000LL);
    EXPECT_EQ(get<short>(json["a"]), 1);
    // 5000000000 does not fit in 32 bits and has to survive as a whole number.
    EXPECT_EQ(JsonHelper::jsonToStr(json), "{\"a\":1,\"b\":5000000000}");
    EXPECT_THROW(JsonHelper::strToJson("{"), Json::Exception);
}

} // namespace
