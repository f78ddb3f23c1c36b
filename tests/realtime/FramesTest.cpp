/*
 * Sends tables and client frames through encode() and decode() and checks both halves of the
 * bargain: sound data comes back equal and with its types, and malformed data gives an empty
 * result.
 */
#include "realtime/Frames.h"

#include <gtest/gtest.h>

#include <limits>

using namespace realtime;

namespace {

// Depth counts the outermost table: nested(1) is one empty table, nested(4) holds three more, one
// inside another.
Table nested(int depth) {
    Table table;
    if (depth > 1)
        table.setTable("inner", nested(depth - 1));
    return table;
}

TEST(Frames, ATableKeepsItsTypesAndAWrongTypeReadsAsNothing) {
    Table healths, table;
    healths.setShort(std::int16_t{10001}, -5);
    healths.setFloat(std::int16_t{10002}, 1);
    table.setTable("healths", healths);
    table.setFloat("time", 1.5f);

    const auto arrived = std::get<Table>(decode<Payload>(encode<Payload>(table)).value());
    EXPECT_EQ(arrived, table);
    EXPECT_EQ(arrived.getFloat("time"), 1.5f);
    // Types are not converted: the 1.5 stored as a float reads as 0 when asked for as a short.
    EXPECT_EQ(arrived.getShort("time"), 0);
    EXPECT_TRUE(arrived.getTable("time").entries().empty());
    // The float under 10002 is left out of the short pairs.
    EXPECT_EQ(arrived.getTable("healths").shortPairs(), (std::map<std::int16_t, std::int16_t>{{10001, -5}}));
}

TEST(Frames, MalformedBytesAreRefused) {
    const std::string sound = encode<ClientFrame>(frame::CreateRoom{{{{"area", "3"}}, {"area"}, 30000}});
    ASSERT_TRUE(decode<ClientFrame>(sound));
    // Cuts the frame at each length from 0 up, so no beginning of it may pass for a whole one.
    for (std::size_t length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(decode<ClientFrame>(sound.substr(0, length))) << length;
    EXPECT_FALSE(decode<ClientFrame>(sound + "x"));
    EXPECT_FALSE(decode<ClientFrame>("\x7F"));
    EXPECT_FALSE(decode<ClientFrame>("\x01\xFF\xFF\xFF\xFF"));

    Table notANumber;
    notANumber.setFloat("time", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(decode<Payload>(encode<Payload>(notANumber)));
    // Four levels are the most that decode() takes; a fifth can still be encoded.
    EXPECT_TRUE(decode<Payload>(encode<Payload>(nested(4))));
    EXPECT_FALSE(decode<Payload>(encode<Payload>(nested(5))));
}

} // namespace
