/*
 * Resolves image names to an atlas frame or a file and fits nine-slice insets to the result.
 * setImage picks the source and hands the name to a setter; the rectangle it returns goes on to
 * check9Scale, which works out the middle slice and gives it to the sprite, button or slider. The
 * insets sit in one shared table, filled at the first lookup.
 */
#include "toolkit/properties/Images.h"

#include "core/device/FileSystemUtils.h"
#include "core/runtime/XmlAccessors.h"
#include "engine/app/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Slider.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/LayoutPaths.h"

using engine::ImageSource;
using engine::Rect;

Rect setImage(const std::string& name, const std::function<void(const std::string&, ImageSource)>& load) {
    const bool inAtlas = xmlLoader::tryLoadPlist(name);
    const engine::SpriteFrame* frame = inAtlas ? engine::Director::shared().frames().find(name) : nullptr;
    // An image absent from its atlas is reported even when a file of that name exists. An empty
    // name that finds no image is passed over without a report.
    if (frame || (!inAtlas && FileSystemUtils::isFileExist(name)))
        load(name, inAtlas ? ImageSource::Atlas : ImageSource::File);
    else if (!name.empty())
        layoutDiagnostics::report("missing image", name);
    // The zero rectangle makes getRect9Scale take the size from the texture instead.
    return frame ? frame->rect : Rect();
}

void setTexture(engine::Sprite* sprite, const std::string& name) {
    if (!sprite)
        return;
    const engine::Size size = sprite->getContentSize();
    // The argument is evaluated first, so the image is set before check9Scale looks for its
    // texture.
    xmlLoader::check9Scale(*sprite, name, setImage(name, std::bind_front(&engine::Sprite::setImage, sprite)));
    // Setting the image may have changed the size, so the earlier one is put back.
    if (size != engine::Size())
        sprite->setContentSize(size);
}

namespace xmlLoader {
namespace {

struct NineScaleInfo {
    int left, right, bottom, top;
};

// Unset means not read yet, which differs from a table that was read and has no entries.
std::optional<std::map<std::string, NineScaleInfo>> _nineScaleInfo;

} // namespace

void loadNineScaleInfo() {
    // Starts from a fresh table, so a repeated call drops the old entries.
    _nineScaleInfo.emplace();
    const auto document = loadDoc(xml::std::TEXTURES);
    for (const pugi::xml_node image : document->document_element().children()) {
        (*_nineScaleInfo)[image.attribute("path").value()] = {get<int>(image, "left"), get<int>(image, "right"),
                                                              get<int>(image, "bottom"), get<int>(image, "top")};
    }
}

std::optional<Rect> getRect9Scale(const std::string& name, bool normalized, const Rect& rect) {
    if (!_nineScaleInfo)
        loadNineScaleInfo();
    const auto entry = _nineScaleInfo->find(name);
    if (entry == _nineScaleInfo->end())
        return std::nullopt;

    // A texture that is not in the cache leaves the size zero, and the function then gives
    // nothing.
    const engine::Texture* file = rect == Rect() ? engine::Director::shared().textures().find(name) : nullptr;
    const engine::Size size = file ? file->getSize() : rect.size;
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    const auto [left, right, bottom, top] = entry->second;
    // A 100 by 60 image with insets of 10 left, 20 right, 5 bottom and 15 top has a middle of 70
    // by 40 at (10, 15). Normalized, that starts at (0.1, 0.25) and measures 0.7 by about 0.67.
    const Rect middle(left, top, size.width - left - right, size.height - bottom - top);
    return normalized ? engine::Transform::scaling(1 / size.width, 1 / size.height).apply(middle) : middle;
}

void check9Scale(engine::Sprite& sprite, const std::string& name, const Rect& rect) {
    // Sprites take the slice in fractions, while buttons and sliders take it in pixels.
    if (const auto middle = getRect9Scale(name, true, rect))
        sprite.setCenterRect(*middle);
}

void check9Scale(engine::Button& button, const std::string& name, const Rect& rect) {
    if (const auto middle = getRect9Scale(name, false, rect))
        button.setCapInsets(*middle);
}

void check9Scale(engine::Slider& slider, const std::string& name, const Rect& rect) {
    if (const auto middle = getRect9Scale(name, false, rect))
        slider.setCapInsets(*middle);
}

} // namespace xmlLoader
