/*
 * Checks how files become pictures, frames, fonts, skeletons and sounds, how failures are
 * reported, and when the caches let go of what they hold. Most tests write sample files to a
 * temporary folder and load them through the director's services. The pixel test instead builds
 * its PNG files in memory with the helpers below, so that each color type can be checked against
 * known bytes. Sounds are tested twice: silently by game time, and with the real mixer by the wall
 * clock.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/Label.h"
#include "support/base/CapturedLog.h"
#include "support/engine/EngineTest.h"
#include "support/engine/SampleFiles.h"

namespace {

using namespace engine;
using Resources = support::EngineTest;

// The checksum that PNG puts after each chunk, worked out bit by bit with the reflected
// polynomial. The shift binds tighter than the xor, so each round shifts first and then folds the
// polynomial in if the lowest bit was set.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Gives four bytes whatever the value, zeros included: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type as well. A chunk is
// therefore 12 bytes longer than its data.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

/// A PNG of one row of 8-bit samples, stored without compression; `before` comes ahead of the data.
std::string png(int width, char colorType, const std::string& row, const std::string& before = "") {
    // PNG puts a filter byte ahead of each row; 0 means that the samples are stored as they are.
    const std::string line = '\0' + row;
    // The two running sums of Adler-32, which closes a zlib stream. It covers the unpacked bytes,
    // filter byte included.
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : line) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block gives its length in 16 bits, so the row with its filter byte must stay below
    // 65536 bytes.
    const auto size = static_cast<std::uint16_t>(line.size());
    // A zlib header of two bytes, then a final stored block: its length with the low byte first,
    // the complement of that length, the bytes themselves and the checksum with the high byte
    // first. Two RGB pixels make a line of 7 bytes, so the length is written 07 00 and its
    // complement F8 FF.
    const std::string stored = std::string("\x78\x01\x01") + static_cast<char>(size) + static_cast<char>(size >> 8) +
                               static_cast<char>(~size) + static_cast<char>(~size >> 8) + line + bigEndian(b << 16 | a);
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR",
                 bigEndian(static_cast<std::uint32_t>(width)) + bigEndian(1) + std::string{8, colorType, 0, 0, 0}) +
           before + chunk("IDAT", stored) + chunk("IEND", "");
}

TEST_F(Resources, SearchPathsAreTriedInOrder) {
    const std::string wanted = folder.write("first/a.txt", "1");
    folder.write("second/a.txt", "2");
    Files& files = director().files();
    files.setSearchPaths({"first", "second/", ""});
    EXPECT_EQ(files.fullPath("a.txt"), wanted);
    EXPECT_EQ(files.fullPath("second/../first/a.txt"), wanted);
    EXPECT_FALSE(files.exists("b.txt") || files.exists(""));
    // The lookup above has just failed for this name. The failure must not be remembered once the
    // file has been written.
    files.write(folder.path() + "b.txt", "3");
    EXPECT_EQ(files.read("b.txt"), "3");
}

TEST_F(Resources, AMissingOrDamagedFileGivesNothingAndALineThatNamesIt) {
    useRealDrawing({64, 64});
    support::writeSampleFiles(*this);
    const auto atlas = SkeletonAtlas::load("arm.atlas");
    // The sample's name is only the stem for a cut and an absent copy. The last two loaders expect
    // neither JSON nor each other's format, so the sample they borrow matters little: they have to
    // fail either way.
    const std::pair<std::string, std::function<bool(const std::string&)>> loaders[] = {
        {"quarters.png", [](auto& file) { return static_cast<bool>(Sprite::fromFile(file)); }},
        {"things.plist", [](auto& file) { return director().frames().addAtlas(file); }},
        {"digits.fnt", [](auto& file) { return make<Label>()->setBitmapFont(file); }},
        {"digits.fnt", [](auto& file) { return make<Label>()->setTrueTypeFont(file); }},
        {"arm.atlas", [](auto& file) { return static_cast<bool>(SkeletonAtlas::load(file)); }},
        {"arm.json", [&](auto& file) { return static_cast<bool>(SkeletonData::load(file, *atlas)); }},
        {"sparks.xml", [](auto& file) { return make<ParticleSystem>()->initWithFile(file); }},
        {"arm.json", [](auto& file) { return static_cast<bool>(Program::fromFiles(file, file)); }},
        {"arm.json", [](auto& file) { return director().audio().play(file, false, 1) != Audio::kNoPlay; }},
    };
    for (const auto& [sample, loads] : loaders) {
        // Five bytes leave a file that exists and can be read but cannot be parsed, a different
        // failure from the absent "no_" file.
        folder.write("cut_" + sample, folder.read(sample).substr(0, 5));
        for (const std::string& file : {"cut_" + sample, "no_" + sample}) {
            // A new capture for each file, so that the line naming it must come from this very
            // load.
            const support::CapturedLog log;
            EXPECT_FALSE(loads(file)) << file;
            EXPECT_THAT(log.text(), testing::HasSubstr(file));
        }
    }
}

TEST_F(Resources, AnAtlasLoadsAgainAfterItsUnusedFramesHaveGone) {
    support::writeSampleFiles(*this);
    SpriteFrameCache& frames = director().frames();
    frames.addAtlas("things.plist");
    frames.removeUnused();
    director().textures().removeUnused();
    EXPECT_FALSE(frames.find("things/red.png") || director().textures().find("quarters.png"));
    // The atlas must not count as loaded already because of the first call, or its frames would
    // stay away for good.
    frames.addAtlas("things.plist");
    EXPECT_TRUE(frames.find("things/red.png"));
}

TEST_F(Resources, EveryKindOfPixelDecodesToPremultipliedColors) {
    using std::string_literals::operator""s;
    const Rgba clear(0, 0, 0, 0), red(255, 0, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    // Strings with zero bytes need the s suffix, as a plain literal would end at the first zero.
    // Red at alpha 0x80 is premultiplied to 255 * 128 / 255 = 128. In the palette only entry 0 has
    // an alpha, so entry 1 stays opaque. The key is given in 16 bits a sample, so its six bytes
    // name pure blue, and the left pixel turns clear.
    const struct {
        const char* kind;
        std::string file;
        Rgba left, right;
    } pictures[] = {
        {"colour", png(2, 2, "\xFF\0\0\0\0\xFF"s), red, blue},
        {"colour and alpha", png(2, 6, "\xFF\0\0\x80\0\0\xFF\xFF"s), {128, 0, 0, 128}, blue},
        {"grey", png(2, 0, "\x80\xFF"), {128, 128, 128, 255}, white},
        {"palette with a clear entry",
         png(2, 3, "\0\x01"s, chunk("PLTE", "\0\xFF\0\xFF\xFF\xFF"s) + chunk("tRNS", "\0"s)), clear, white},
        {"colour with a key", png(2, 2, "\0\0\xFF\xFF\0\0"s, chunk("tRNS", "\0\0\0\0\0\xFF"s)), clear, red},
    };
    for (const auto& [kind, file, left, right] : pictures) {
        const auto image = decodeImage(file);
        ASSERT_TRUE(image) << kind;
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(2, 1)) << kind;
        EXPECT_EQ(std::pair(image->at(0, 0), image->at(1, 0)), std::pair(left, right)) << kind;
    }
}

TEST_F(Resources, ASceneChangeLetsGoOfThePicturesThatOnlyTheOldSceneShowed) {
    support::writeSampleFiles(*this);
    writeImage("backdrop.png", Image(8, 8, {1, 2, 3, 255}));
    const auto framed = [](const char* frame) {
        director().frames().addAtlas("things.plist");
        return Sprite::fromFrame(director().frames().find(frame));
    };
    scene().addChild(Sprite::fromFile("backdrop.png"));
    scene().addChild(framed("things/red.png"));
    const auto next = make<Scene>();
    // Both scenes use frames of one atlas. The shared picture has to stay for run_1 while red.png,
    // which only the old scene showed, goes.
    next->addChild(framed("things/run_1.png"));
    director().runScene(next);
    step();
    EXPECT_FALSE(director().textures().find("backdrop.png") || director().frames().find("things/red.png"));
    EXPECT_TRUE(director().textures().find("quarters.png") && director().frames().find("things/run_1.png"));
}

TEST_F(Resources, ASilentSoundLastsAndReportsItsEndUnlessPausedOrStopped) {
    support::writeSampleFiles(*this);
    Audio& audio = director().audio();
    std::vector<int> finished;
    // Each sound reports its own id, so the list tells which of them ended and in what order.
    const auto play = [&](bool loop) {
        const int id = audio.play("second.mp3", loop, 1);
        audio.setFinishCallback(id, [&](int ended, const std::string&) { finished.push_back(ended); });
        return id;
    };
    const int plain = play(false);
    const int looping = play(true);
    const int paused = play(false);
    audio.pause(paused);
    // Stopped at once, this sound must not report an end: the list below holds the plain one
    // alone.
    audio.stop(play(false));
    // The id that a failed play gives must be accepted here without harm.
    audio.setVolume(Audio::kNoPlay, 1);
    pass(0.9f);
    EXPECT_EQ(audio.getState(plain), Audio::State::Playing);
    // 1.2 seconds have now passed in all, enough for the plain sound to end, while the looping and
    // the paused one have reported nothing.
    pass(0.3f);
    EXPECT_THAT(finished, testing::ElementsAre(plain));
    // The callbacks of these two refer to the local list, so they are stopped before it goes.
    for (const int id : {looping, paused})
        audio.stop(id);
}

TEST_F(Resources, TheMixerPlaysMoreThanThirtyTwoSoundsAtOnceToTheirEnd) {
    useRealDrawing({64, 64});
    support::writeSampleFiles(*this);
    int playing = 0;
    for (; playing < 40; ++playing)
        director().audio().setFinishCallback(director().audio().play("second.mp3", false, 1),
                                             [&](int, const std::string&) { --playing; });
    // The mixer plays in real time, so the loop sleeps instead of passing game time. 600 naps of
    // 50 ms give it 30 seconds before the test fails rather than hangs.
    for (int naps = 0; playing > 0 && naps < 600; ++naps, step())
        usleep(50'000);
    EXPECT_EQ(playing, 0);
}

} // namespace
