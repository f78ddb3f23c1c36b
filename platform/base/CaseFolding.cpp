/*
 * Decodes the text into code points, maps each through a table of runs sorted by their first
 * point, and encodes the result.
 */
#include "base/CaseFolding.h"

#include "base/CaseFoldingTable.h"
#include "base/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

char32_t fold(char32_t point) {
    using case_folding::kRuns;
    const auto after = std::ranges::upper_bound(kRuns, point, {}, &case_folding::Run::first);
    if (after == kRuns.begin())
        return point;
    const case_folding::Run& run = *std::prev(after);
    // With a stride of 2, only every second point from the run's first one folds; those between
    // stay as they are.
    if (point > run.last || (point - run.first) % run.stride != 0)
        return point;
    return static_cast<char32_t>(static_cast<std::int32_t>(point) + run.delta);
}

} // namespace

std::string foldCase(std::string_view utf8) {
    std::u32string points = decodeUtf8(utf8);
    std::ranges::transform(points, points.begin(), fold);
    return encodeUtf8(points);
}

} // namespace engine
