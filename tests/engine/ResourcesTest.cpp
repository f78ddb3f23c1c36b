#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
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

TEST_F(Resources, SearchPathsAreTriedInOrder) {
    const std::string wanted = folder.write("first/a.txt", "1");
    folder.write("second/a.txt", "2");
    Files& files = director().files();
    files.setSearchPaths({"first", "second/", ""});
    EXPECT_EQ(files.fullPath("a.txt"), wanted);
    EXPECT_EQ(files.fullPath("second/../first/a.txt"), wanted);
    EXPECT_FALSE(files.exists("b.txt") || files.exists(""));
    files.write(folder.path() + "b.txt", "3");
    EXPECT_EQ(files.read("b.txt"), "3");
}

TEST_F(Resources, AMissingOrDamagedFileGivesNothingAndALineThatNamesIt) {
    useRealDrawing({64, 64});
    support::writeSampleFiles(*this);
    const auto atlas = SkeletonAtlas::load("arm.atlas");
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
        folder.write("cut_" + sample, folder.read(sample).substr(0, 5));
        for (const std::string& file : {"cut_" + sample, "no_" + sample}) {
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
    frames.addAtlas("things.plist");
    EXPECT_TRUE(frames.find("things/red.png"));
}

TEST_F(Resources, ASilentSoundLastsAndReportsItsEndUnlessPausedOrStopped) {
    support::writeSampleFiles(*this);
    Audio& audio = director().audio();
    std::vector<int> finished;
    const auto play = [&](bool loop) {
        const int id = audio.play("second.mp3", loop, 1);
        audio.setFinishCallback(id, [&](int ended, const std::string&) { finished.push_back(ended); });
        return id;
    };
    const int plain = play(false);
    const int looping = play(true);
    const int paused = play(false);
    audio.pause(paused);
    audio.stop(play(false));
    audio.setVolume(Audio::kNoPlay, 1);
    pass(0.9f);
    EXPECT_EQ(audio.getState(plain), Audio::State::Playing);
    pass(0.3f);
    EXPECT_THAT(finished, testing::ElementsAre(plain));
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
    for (int naps = 0; playing > 0 && naps < 600; ++naps, step())
        usleep(50'000);
    EXPECT_EQ(playing, 0);
}

} // namespace
