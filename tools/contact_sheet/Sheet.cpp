/*
 * Lays captioned groups of pictures out in rows and paints them onto one page. Adding a group
 * measures it around the ground line of its shots. Composing first places everything, since the
 * page's size is known only after the last row, and then copies the pixels.
 */
#include "Sheet.h"

#include <span>

namespace contact_sheet {

using namespace engine;

namespace {

constexpr int kPageWidth = 2048;
constexpr int kMargin = 22;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 16;

struct Placement {
    const Image* image;
    int x, y;
};

// Copies row by row because the two images differ in width. Nothing is clipped, so the placement
// must lie wholly inside the page; an empty image copies nothing.
void paste(Image& page, const Placement& placement) {
    const Image& image = *placement.image;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[y * image.width], image.width, &page.at(placement.x, placement.y + y));
}

} // namespace

void Sheet::add(const std::string& caption, std::vector<Shot> shots) {
    Group group{_studio.caption(caption), std::move(shots)};
    for (const Shot& shot : group.shots) {
        group.width += shot.image.width + kGap;
        // Shots share a ground line, so the two sides are measured apart: 100 rows with the ground
        // at 80 need 80 above and 20 below.
        group.above = std::max(group.above, shot.groundRow);
        group.below = std::max(group.below, shot.image.height - shot.groundRow);
    }
    // The margin after each group is part of its width. Shots of 100 and 50 make 162 with their
    // gaps, and under a caption of 200 the group takes 222.
    group.width = std::max(group.width, group.caption.width) + kMargin;
    _groups.push_back(std::move(group));
}

Image Sheet::compose() const {
    // Placements point into _groups, which must not change until the pasting is done.
    std::vector<Placement> placements;
    int pageWidth = kPageWidth, top = kMargin;
    for (auto first = _groups.begin(), end = first; first != _groups.end(); first = end) {
        int width = kMargin, above = 0, below = 0;
        // The first group of a row is taken however wide it is; otherwise a group wider than the
        // page would never be placed and the loop would not end. The page then grows to hold it.
        for (; end != _groups.end() && (end == first || width + end->width <= kPageWidth); ++end) {
            width += end->width;
            above = std::max(above, end->above);
            below = std::max(below, end->below);
        }
        int left = kMargin;
        for (const Group& group : std::span(first, end)) {
            placements.push_back({&group.caption, left, top + above + below + kGap});
            int x = left;
            for (const Shot& shot : group.shots) {
                placements.push_back({&shot.image, x, top + above - shot.groundRow});
                x += shot.image.width + kGap;
            }
            left += group.width;
        }
        pageWidth = std::max(pageWidth, width);
        top += above + below + kGap + kCaptionHeight + kMargin;
    }
    Image page(pageWidth, top, _studio.backdrop());
    for (const Placement& placement : placements)
        paste(page, placement);
    return page;
}

} // namespace contact_sheet
