/*
 * Pins down the edges of small independent helpers: timer boundaries, number and duration
 * formatting, plane geometry, hashing and encryption, and command line parsing. Most checks
 * compare a result with a literal, so a change in rounding, separators or units shows up here. The
 * unit words are shared by the formatters, which is why the test that changes them also resets
 * them.
 */
#include "core/runtime/AppArguments.h"
#include "core/runtime/Formatters.h"
#include "core/runtime/Geometry.h"
#include "core/runtime/Md5.h"
#include "core/runtime/TriggerTimer.h"
#include "core/runtime/Xtea.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::Vec2;

TEST(TriggerTimer, BothEndsOfAStepCount) {
    TriggerTimer timer;
    std::string fired;
    for (const auto& [time, name] : {std::pair(0.f, 'a'), {0.3f, 'b'}, {1.f, 'c'}})
        timer.addTrigger(time, [&fired, name = name] { fired += name; });
    timer.setFrequence(1);
    // With a period of 1, the second step ends exactly at 1, which fires c and also a, whose time
    // 0 is the start of the next period. The third step begins at that same point and fires a
    // again.
    for (int i = 0; i < 3; ++i, fired += ' ')
        timer.update(0.5f);
    EXPECT_EQ(fired, "ab ca ab ");
}

TEST(TriggerTimer, ATriggerMayClearOrAddToItsOwnTimer) {
    TriggerTimer timer;
    int calls = 0;
    timer.addTrigger(1, [&] {
        timer.clear();
        // The callback destroys the list it is being run from, then adds enough entries to make a
        // container grow. The other trigger at time 1 must not run, and the new ones wait until
        // the time passes 1.5, on the step from 1.2 to 2.2.
        for (int i = 0; i < 100; ++i)
            timer.addTrigger(1.5f, [&] { ++calls; });
    });
    timer.addTrigger(1, [] { FAIL(); });
    timer.update(1.2f);
    timer.update(1);
    EXPECT_EQ(calls, 100);
}

TEST(Formatters, WriteDurationsAndAmounts) {
    // Long durations show at most two neighbouring units: 86460 is a day and a minute, but the
    // hours between are zero, so only the day is written. INT_MIN is included because its positive
    // counterpart does not fit in an int.
    const std::pair<std::string, const char*> cases[] = {
        {formatTimeDuration(90061), "1 day 1 hr"},
        {formatTimeDuration(86460), "1 day"},
        {formatTimeDuration(61), "1 min 1 sec"},
        {formatTimeDuration(-5), "0 sec"},
        {formatTimeDurationShort(65), "01:05"},
        {formatTimeDurationShort(86465), "1:00:01:05"},
        {formatFunds(-123), "-123"},
        {formatFunds(INT_MIN), "-2 147 483 648"},
        {formatResourceValue(-5000), "-5'000"},
        {formatResourceValue(1234567), "1'234K"},
        {formatResourceValue(12345678), "12M"},
        {formatVelocityMetr(100), "5m/s"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Formatters, WriteStatisticsInTheWordsOfTheLanguageShown) {
    setUnitWords({.metre = "\u00A0м", .secondShort = "\u00A0с", .decimalMark = ","});
    EXPECT_EQ(formatAttackRate(0.6f) + " " + formatAttackDamage(22) + " " + formatDistanceMetr(260),
              "0,6\u00A0с 22,0 13\u00A0м");
    setUnitWords({});
    EXPECT_EQ(formatAttackRate(0.6f) + " " + formatAttackDps(36.66f), "0.6s 36.7");
}

TEST(Geometry, AnglesTurnClockwiseAndPathsEndAtTheirLastPoint) {
    EXPECT_FLOAT_EQ(getDirectionByVector({0, 1}), -90);
    EXPECT_NEAR(getVectorByDirection(90).y, -1, 1e-6);
    // The short way from 350 to 10 spans 20 degrees across zero, so halfway is 0 and not 180.
    EXPECT_EQ(lerpDegrees(350, 10, 0.5f), 0);
    // The point lies 3 past the end and 4 aside. One function reports that it is beyond the
    // segment, the other measures to the end point: 9 + 16 = 25.
    EXPECT_EQ(distanse_pointToLineSegment({0, 0}, {10, 0}, {13, 4}), kBeyondSegment);
    EXPECT_EQ(minimum_distance_sq({0, 0}, {10, 0}, {13, 4}), 25);
    EXPECT_NEAR(1 / fast_inv_distance({0, 0}, {30, 40}), 50, 0.5);
    const Vec2 path[] = {{0, 0}, {10, 0}, {10, 10}};
    // Distance 15 uses up the first leg of 10 and goes 5 into the second; 100 exceeds the total of
    // 20 and stops at the last point.
    EXPECT_TRUE(getPositionInPath(path, 15) == Vec2(10, 5) && getPositionInPath(path, 100) == Vec2(10, 10));
}

TEST(Ciphers, MatchTheirPublishedVectors) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const xtea::Key key = {0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f};
    EXPECT_EQ(xtea::encipher(xtea::Block{0x41424344, 0x45464748}, key), (xtea::Block{0x497df3d0, 0x72612cb5}));
    // Eleven bytes do not fill whole 8-byte blocks, so this also checks that the original length
    // comes back.
    EXPECT_EQ(xtea::decipher(xtea::encipher(std::string("eleven char"), key), key), "eleven char");
}

TEST(AppArguments, ALastKeyWithoutAValueIsIgnored) {
    AppArguments arguments;
    arguments.parse(4, std::array{"game", "-width", "800", "-height"}.data());
    EXPECT_EQ(arguments.get("-width"), "800");
    EXPECT_FALSE(arguments.has("-height"));
}

} // namespace
