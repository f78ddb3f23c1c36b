/*
 * Pairs an SDL surface with SDL_FreeSurface, so its owner frees it once.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfacePtr own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

} // namespace engine
