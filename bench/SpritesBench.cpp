/*
 * Measures drawing without a window, and the cost of setters that are given the same values again.
 * Each benchmark begins with startHeadless, which gives the shared director a view and a running
 * scene, and ends with shutDown, because the next one sets up the same director anew.
 */
#include "engine/app/Director.h"
#include "engine/app/HeadlessView.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace engine;

constexpr Size kScreen(1920, 1080);

Director& startHeadless() {
    Director& director = Director::shared();
    director.setView(std::make_unique<HeadlessView>(kScreen));
    director.setDesignSize(kScreen);
    director.runScene(make<Scene>());
    // Spends the first step here, so that it is not timed.
    director.step(0);
    return director;
}

/// A frame of sprites from one atlas that all move and take their depth from their height, as units do.
void sprites(benchmark::State& state) {
    Director& director = startHeadless();
    const auto atlas = Texture::blank(1024, 1024);
    // The default seed is fixed, so each run draws the same sequence.
    std::minstd_rand random;
    std::vector<std::pair<Node*, Vec2>> movers;
    for (int i = 0; i < state.range(0); ++i) {
        // Sixteen cells of 64 fill the atlas's width of 1024; sprite 17 uses the cell at x = 64.
        const auto sprite =
            Sprite::fromFrame(make_intrusive<SpriteFrame>(atlas.get(), Rect(i % 16 * 64, 0, 64, 64)).get());
        sprite->setPosition(Vec2(random() % 1920, random() % 1080));
        director.getRunningScene()->addChild(sprite);
        // Each part of the velocity is a whole number from -3 to 3, in points a frame.
        movers.emplace_back(sprite.get(), Vec2(random() % 7, random() % 7) - Vec2(3, 3));
    }

    for ([[maybe_unused]] auto frame : state) {
        for (auto& [sprite, velocity] : movers) {
            // A sprite about to leave turns round before it moves: at x = 1919 with a speed of 3
            // it goes to 1916.
            if (!Rect({}, kScreen).contains(sprite->getPosition() + velocity))
                velocity = -velocity;
            sprite->setPosition(sprite->getPosition() + velocity);
            // A lower sprite gets the higher order and covers those behind it: y = 100 gives -100,
            // above the -200 of y = 200.
            sprite->setLocalZOrder(-static_cast<int>(sprite->getPosition().y));
        }
        director.step(1.f / 60);
    }
    state.counters["draw_calls"] = director.renderer().getDrawCalls();
    director.shutDown();
}
BENCHMARK(sprites)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Screens set the same text, texture and depth in every frame.
void unchanged_settings(benchmark::State& state) {
    Director& director = startHeadless();
    const auto texture = Texture::blank(64, 64);
    const auto sprite = make<Sprite>();
    const auto label = make<Label>();
    const std::string text = "Opens in 2 hr 40 min";
    for ([[maybe_unused]] auto frame : state) {
        label->setString(text);
        sprite->setTexture(texture.get());
        sprite->setLocalZOrder(3);
    }
    director.shutDown();
}
BENCHMARK(unchanged_settings);

} // namespace
