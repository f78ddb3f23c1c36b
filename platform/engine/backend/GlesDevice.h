#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

/// Draws with OpenGL ES 2 in the current context, which must outlive it.
std::unique_ptr<RenderDevice> createGlesDevice();

} // namespace engine
