#pragma once

#include "Sheet.h"

#include <span>

namespace contact_sheet {

// Each fills a sheet with one kind of asset. They throw `std::runtime_error` for a name that cannot be loaded.

using Names = std::span<const std::string>;

/// The units' skeletons and sprites whose names hold one of the `words` (all, without any), in each side's colour.
void addRoster(Sheet& sheet, const Studio& studio, Names words);
/// Moments of every clip of those skeletons.
void addClips(Sheet& sheet, const Studio& studio, Names skeletons);
/// The first name is the atlas's; the others, if any, pick frames as `addRoster`'s words do.
void addAtlas(Sheet& sheet, const Studio& studio, Names atlasAndWords);
/// Only the toolkit's own node types can be built.
void addLayouts(Sheet& sheet, const Studio& studio, Names files);

} // namespace contact_sheet
