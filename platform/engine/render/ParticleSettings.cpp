/*
 * Reads a particle file, an XML element whose attributes become `ParticleSettings`. Missing
 * attributes fall back to defaults, so the image alone decides whether loading succeeds: an
 * unreadable or malformed file leaves it null and takes the same exit as a missing picture.
 */
#include "engine/render/ParticleSettings.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace engine {

namespace {

/// "5" or "5 10".
ParticleSettings::Range readRange(pugi::xml_attribute attribute) {
    // `rest` stops at the first character not read. For "5 10" it points at " 10", which gives 10;
    // for "5" it points at the end, so high equals low. A missing attribute reads as "" and gives
    // 0 for both.
    char* rest = nullptr;
    const float low = std::strtof(attribute.value(), &rest);
    return {low, *rest ? std::strtof(rest, nullptr) : low};
}

RgbaF readColor(pugi::xml_attribute attribute) {
    // The text is hexadecimal digits; without the attribute the colour is ffffffff.
    return RgbaF(Rgba::fromBits(std::strtoul(attribute.as_string("ffffffff"), nullptr, 16)));
}

IntrusivePtr<SpriteFrame> readImage(pugi::xml_node root) {
    const std::string atlas = root.attribute("atlas").value();
    // The atlas is added before the sprite looks for a picture in it. The sprite serves only for
    // that lookup, and the returned pointer keeps the frame after it is gone.
    if (!atlas.empty())
        Director::shared().frames().addAtlas(atlas);
    Sprite sprite;
    sprite.setImage(root.attribute("image").value(), atlas.empty() ? ImageSource::File : ImageSource::Atlas);
    return sprite.getFrame();
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    pugi::xml_document document;
    const bool parsed = document.load_string(Director::shared().files().read(file).value_or("").c_str());
    const pugi::xml_node root = document.child("particles");
    const auto range = [&](const char* name) { return readRange(root.attribute(name)); };

    ParticleSettings settings{
        .image = parsed ? readImage(root) : nullptr,
        .blend = root.attribute("additive").as_bool() ? kBlendAdditive : kBlendPremultiplied,
        .rate = root.attribute("rate").as_float(),
        .duration = root.attribute("duration").as_float(-1),
        .burst = root.attribute("burst").as_int(),
        .life = range("life"),
        .x = range("x"),
        .y = range("y"),
        .speed = range("speed"),
        .angle = range("angle"),
        .rotation = range("rotation"),
        .spin = range("spin"),
        .startSize = range("start_size"),
        .endSize = range("end_size"),
        .gravity = {root.attribute("gravity_x").as_float(), root.attribute("gravity_y").as_float()},
        .startColor = readColor(root.attribute("start_color")),
        .endColor = readColor(root.attribute("end_color")),
    };
    if (!settings.image) {
        log("Cannot load the particles %s", file.c_str());
        return std::nullopt;
    }
    return settings;
}

} // namespace engine
