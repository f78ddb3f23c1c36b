#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

/// Draws nothing. Its textures know their size and hold no pixels.
class NullDevice : public RenderDevice {
public:
    std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    std::unique_ptr<DeviceTexture> loadTexture(std::string_view fileBytes) override;
    std::unique_ptr<DeviceProgram> createProgram(const std::string&, const std::string&, std::string&) override {
        return std::make_unique<DeviceProgram>();
    }

    void bind(const Surface&) override {}
    void clear(RgbaF) override {}
    void draw(const DrawCall&) override {}
    Image readPixels() override { return {}; }
};

} // namespace engine
