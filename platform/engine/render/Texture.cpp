/*
 * Makes textures, empty at a given size or decoded from an image file, by way of the renderer's
 * device, and gives an empty handle when there is no device.
 */
#include "engine/render/Texture.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

IntrusivePtr<Texture> Texture::blank(int width, int height) {
    RenderDevice* device = Director::shared().renderer().device();
    auto texture = device ? device->createTexture(width, height) : nullptr;
    return texture ? make_intrusive<Texture>(std::move(texture)) : nullptr;
}

IntrusivePtr<Texture> Texture::fromFile(const std::string& name) {
    RenderDevice* device = Director::shared().renderer().device();
    const auto bytes = Director::shared().files().read(name);
    if (!device || !bytes)
        return nullptr;
    auto texture = device->loadTexture(*bytes);
    if (!texture) {
        log("Cannot decode the image %s", name.c_str());
        return nullptr;
    }
    return make_intrusive<Texture>(std::move(texture));
}

void Texture::setParameters(const TextureParameters& parameters) {
    // The device hears of parameters when they differ from the last ones set, so repeating a call
    // costs it nothing.
    if (std::exchange(_parameters, parameters) != parameters)
        _texture->setParameters(parameters);
}

} // namespace engine
