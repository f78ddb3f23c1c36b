/*
 * Runs the engine in an offscreen window and turns nodes into cropped pictures. The constructor
 * sets up the shared director and a scene with a plain backdrop; each shot adds a node to that
 * scene, lets it run, draws one frame, takes the node out and trims the pixels that match the
 * backdrop. Captions take the same path. The director is shared, so the engine lasts only as long
 * as the Studio does.
 */
#include "Studio.h"

#include "core/runtime/Conversions.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/resources/SpineCache.h"

namespace contact_sheet {

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kCaptionSize = 13;
constexpr Rgb kInk{0x1d, 0x22, 0x33};
constexpr int kLightBackdrop = 128;

// Finds the smallest box around the pixels whose colour differs from the backdrop; alpha is not
// compared. The right and bottom edges are exclusive. The ground row is shifted by the rows cut
// off above, so 400 with a top of 320 becomes 80, and it turns negative when everything drawn lies
// below the origin.
Shot cutOut(const Image& screen, Rgba backdrop, int groundRow) {
    int left = screen.width, top = screen.height, right = 0, bottom = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.at(x, y).rgb() == backdrop.rgb())
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // The bounds have not moved from their starting values, so nothing was drawn and the shot is
    // empty.
    if (left >= right)
        return {};
    Image image(right - left, bottom - top);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = screen.at(left + x, top + y).rgb();
    }
    return {std::move(image), groundRow - top};
}

} // namespace

Studio::Studio(Size size, Rgb backdrop) : _size(size), _backdrop(backdrop) {
    Director& director = Director::shared();
    director.setView(openWindow({.title = "contact sheet", .size = size, .offscreen = true}));
    director.setDesignSize(size);
    director.files().setSearchPaths({"quarvel", "core/atlases", "core/textures", "core", ""});
    setScreenSizeProvider([] { return Director::shared().getDesignSize(); });

    const auto paper = Sprite::fromFile("square.png");
    paper->setColor(backdrop);
    paper->setPosition(center());
    paper->setScale(std::max(size.width, size.height));
    _scene = make<Scene>();
    // The lowest possible order keeps the backdrop behind whatever is photographed.
    _scene->addChild(paper, std::numeric_limits<int>::min());
    director.runScene(_scene);
    director.step(0);
}

Studio::~Studio() {
    // The scene and the cached skeletons are let go while the engine is still running.
    _scene = nullptr;
    SpineCache::shared().cleanup();
    Director::shared().shutDown();
}

Shot Studio::shoot(const IntrusivePtr<Node>& node, float seconds) const {
    Director& director = Director::shared();
    _scene->addChild(node);
    // Runs in frames of a sixtieth, with a shorter last one to land on the exact time: 0.04
    // seconds take two full frames and a rest. Zero seconds run none.
    for (float left = seconds; left > 0; left -= kFrame)
        director.scheduler().tick(std::min(left, kFrame));
    director.draw();
    node->removeFromParent();
    // Heights count upwards and pixel rows downwards: at a height of 600, a node at 150 stands on
    // row 450. The position is read after the run, so a node that moved is measured where it was
    // drawn.
    const int groundRow = static_cast<int>(_size.height - node->getPosition().y);
    return cutOut(director.renderer().readPixels(), _backdrop, groundRow);
}

Image Studio::caption(const std::string& text) const {
    const auto label = make<Label>();
    label->setTrueTypeFont("fonts/Play-Bold.ttf");
    label->setFontSize(kCaptionSize);
    label->setString(text);
    // Picks an ink that stands out, judging the backdrop by its green alone: 200 gets the dark
    // ink, 128 or less gets white.
    label->setColor(_backdrop.g > kLightBackdrop ? kInk : kWhite);
    label->setPosition(center());
    return shoot(label).image;
}

} // namespace contact_sheet
