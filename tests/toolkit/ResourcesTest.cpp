/*
 * Checks the shared stores of texts, sounds, pictures and shaders against small files that a test
 * writes into its own folder. The stores are singletons reached through shared(), so a test writes
 * its files first, loads them through the store, and then reads the result back from the store, a
 * label or the engine's audio. The last test goes further and compares pixels, since what it
 * guards, pictures carried from one window to the next, shows only in a real drawing.
 */
#include "core/device/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "model/DataStorage.h"
#include "support/engine/SampleFiles.h"
#include "support/toolkit/ToolkitTest.h"
#include "toolkit/resources/AudioEngine.h"
#include "toolkit/resources/CustomShadersCache.h"
#include "toolkit/resources/ImageManager.h"
#include "toolkit/resources/Localization.h"
#include "toolkit/widgets/SpineNode.h"
#include "toolkit/widgets/Text.h"

namespace {

using Resources = support::ToolkitTest;
using State = engine::Audio::State;

TEST_F(Resources, TextsReferToEachOtherAndFollowTheLanguage) {
    // who is reached only through hi, and loop has its own key as its text. Both shapes matter
    // below: one needs a second expansion, the other must not be expanded for ever.
    folder.write("quarvel/data/en.xml",
                 "<t><s key='hi'>Hello, #who#</s><s key='who'>@{LOCALE}</s><s key='loop'>loop</s></t>");
    folder.write("quarvel/data/ru.xml", "<t><s key='hi'>Привет, #who#</s></t>");
    Localization& texts = Localization::shared();
    // There is no fr.xml, so the choice falls back to en, and it is en that ends up in the user
    // data.
    texts.set("fr");
    EXPECT_EQ(UserData::shared().lang_get(), "en");
    // hi brings in #who#, which brings in @{LOCALE}, which becomes en. The empty pair ## leaves
    // nothing behind, and the # without a partner stays in the text.
    EXPECT_EQ(texts.locale("#hi#! ##loop #1"), "Hello, en! loop #1");
    EXPECT_EQ(texts.locale("loop"), "loop");

    auto& label = add<Text>();
    label.setString("hi");
    // Neither file has a key named other, and after the switch the label is still expected to show
    // hi.
    label.setString("other");
    // ru.xml has no who, yet the label ends in ru: the entry from en.xml still serves, and its
    // @{LOCALE} is filled in with the language now in force.
    texts.set("ru");
    EXPECT_EQ(label.getString(), "Привет, ru");
    // The stored text keeps its #who#, so references are resolved on reading and not on loading.
    EXPECT_EQ(zr::DataStorage::shared().locales["hi"].value, "Привет, #who#");

    // Without roots neither de nor the fallback can be read, and the current language must still
    // come out as en.
    director().files().setRoots({});
    texts.set("de");
    EXPECT_EQ(texts.getCurrentLocalization(), "en");
}

TEST_F(Resources, AStoppedOrFinishedEffectFreesItsPlaceExactlyOnce) {
    support::writeSampleFiles(*this);
    // The first entry has no path and must not spoil the loading of the second, whose limit of 2
    // the counts below rely on.
    folder.write("core/ini/std/sounds.xml", "<s><s limit='1'/><s path='second.mp3' limit='2'/></s>");
    AudioEngine& audio = AudioEngine::shared();
    audio.loadSoundsProperties();
    const auto play = [&] { return audio.playEffect("second.mp3"); };
    const int first = play();
    play();
    audio.stopEffect(first);
    // Two effects play and one is stopped, which leaves one free place. If the repeated stop freed
    // another, the fourth play would succeed instead of giving -1.
    audio.stopEffect(first);
    EXPECT_NE(play(), -1);
    EXPECT_EQ(play(), -1);
    // Long enough for the running effects to end by themselves, so that the next play finds a
    // place.
    pass(1.2f);
    audio.soundEnabled(false);
    // With sound off an effect still starts, at volume 0, and so can be heard as soon as sound
    // returns.
    const int muted = play();
    EXPECT_EQ(director().audio().getVolume(muted), 0);
    audio.soundEnabled(true);
    EXPECT_EQ(director().audio().getVolume(muted), 0.8f);
}

TEST_F(Resources, MusicIsNotRestartedAndWaitsForTheLastResume) {
    support::writeSampleFiles(*this);
    AudioEngine& audio = AudioEngine::shared();
    const int effect = audio.playEffect("second.mp3");
    // The music is expected to get the id after the effect's. A restart by the second playMusic
    // would leave that id without a playing sound.
    const auto states = [&] {
        return std::pair(director().audio().getState(effect), director().audio().getState(effect + 1));
    };
    audio.playMusic("second.mp3");
    audio.playMusic("second.mp3");
    audio.pauseAllEffects();
    EXPECT_EQ(states(), std::pair(State::Paused, State::Playing));
    audio.pauseBackgroundMusic();
    // The effect is now paused twice, so the first resume leaves it paused and only the second one
    // wakes it.
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(states(), std::pair(State::Paused, State::Paused));
    audio.resumeAllEffects();
    EXPECT_EQ(states(), std::pair(State::Playing, State::Paused));
}

TEST_F(Resources, ImageSetsArePoppedButNotTheLastAndUnusedShadersGo) {
    support::writeSampleFiles(*this);
    ImageManager& images = ImageManager::shared();
    images.push();
    images.load_plist("things.plist", "set");
    EXPECT_TRUE(images.sprite("set::things/red.png") && images.textureForPLIST("things.plist"));
    images.pop();
    // This pop meets the last set, which has to stay: the load that follows still needs a set to
    // work on. What was loaded after push() went with the first pop.
    images.pop();
    images.load_plist("missing.plist");
    EXPECT_FALSE(images.spriteFrame("set::things/red.png"));

    // Holding the program keeps it in use while the window is replaced, and the cache must still
    // count it afterwards.
    const auto kept = CustomShadersCache::shared().program("shaders/bloor");
    CustomShadersCache::shared().program("shaders/bloor");
    useHeadless({100, 100});
    EXPECT_EQ(CustomShadersCache::shared().size(), 1u);
}

/// A window of another shape draws with a renderer of its own, and the cached pictures must follow.
TEST_F(Resources, SkeletonsAndFrameAnimationsShowTheirPicturesInTheNextWindow) {
    support::writeSampleFiles(*this);
    // A tenth of a point to a pixel: the hand covers 97..123 x 41..67, and the runner 42..58 x 46..62.
    const auto colours = [] {
        show("<n type='spine' spineAtlas='arm.atlas' spineSkeleton='arm.json' pos='300x540' scale='8'/>");
        show("<n type='sprite' pos='500x540' scale='10' "
             "action='Animate[0.1,[folder:things/,frames:run_1.png,run_2.png]]'/>");
        step(10);
        // The first two samples lie on the hand and the third at the middle of the runner: its
        // position 500x540 is pixel 50, 54.
        const engine::Image shot = screenshot();
        return std::vector<engine::Rgba>{shot.at(106, 48), shot.at(114, 60), shot.at(50, 54)};
    };
    useRealDrawing({144, 108});
    const auto first = colours();
    // Two black shots would be equal as well, so the comparison at the end means something only if
    // the first window drew all three spots.
    for (const engine::Rgba colour : first)
        ASSERT_NE(colour, engine::Rgba(engine::kBlack));

    // Only the width changes. The scale goes by the height, which stays 108, so the same pixels
    // can be sampled again.
    useRealDrawing({192, 108});
    // A picture of the last window would otherwise pass for this one's that was given the same number.
    const auto taken = engine::Texture::blank(1, 1);
    EXPECT_EQ(colours(), first);
}

} // namespace
