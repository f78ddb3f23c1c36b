/*
 * Reads a text atlas into pages, which are textures with their filters and wrapping, and named
 * regions, which are sprite frames on those pages. `readEntries` splits the text into entries, and
 * `load` walks them in file order, because a region belongs to the last page before it. One page
 * without a texture makes the whole load fail.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

/// A page or a region: its name, then its "key: value" lines.
struct Entry {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> values;

    Vec2 pair(const std::string& key, Vec2 fallback = {}) {
        int x = 0, y = 0;
        // A missing key reads as empty text and gives the fallback, as does a single number. "12,
        // 34" gives (12, 34), since the scan skips the space.
        return std::sscanf(values[key].c_str(), "%6d,%6d", &x, &y) == 2 ? Vec2(x, y) : fallback;
    }
};

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos
               ? ""
               : std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

/// A page comes first, and after every blank line.
std::vector<Entry> readEntries(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream lines(text);
    // The first name in the file is thus a page, and `load` relies on that.
    bool pageIsNext = true;
    for (std::string line; std::getline(lines, line);) {
        // A line without a colon is a name. Otherwise the first colon splits key from value, and
        // values before the first name are dropped.
        const std::size_t colon = line.find(':');
        if (trimmed(line).empty())
            pageIsNext = true;
        else if (colon == std::string::npos)
            entries.push_back({trimmed(line), std::exchange(pageIsNext, false), {}});
        else if (!entries.empty())
            entries.back().values[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
    return entries;
}

SkeletonAtlas::Page readPage(Entry& entry, Texture* texture) {
    // The reference outlasts the lookup of "repeat" in `wrap`, since a `std::map` does not move
    // its elements when it grows.
    const std::string& filters = entry.values["filter"];
    const auto wrap = [&](char axis) {
        // "xy" repeats both ways, "x" just across, and "none" contains neither letter.
        return entry.values["repeat"].find(axis) != std::string::npos ? SkeletonAtlas::kRepeat
                                                                      : SkeletonAtlas::kClampToEdge;
    };
    // "Nearest, Linear" gives the two filters in turn. Without a comma, `find` gives `npos`,
    // adding 1 wraps to 0, and the whole text serves for both.
    return {texture, SkeletonAtlas::filterNamed(filters),
            SkeletonAtlas::filterNamed(trimmed(filters.substr(filters.find(',') + 1))), wrap('x'), wrap('y')};
}

IntrusivePtr<SpriteFrame> readRegion(Entry& entry, Texture* page) {
    const Vec2 size = entry.pair("size");
    const Vec2 original = entry.pair("orig", size);
    // The file measures the offset from the bottom, the frame from the top. With an original
    // height of 100, a size of 60 and an offset of 10, 30 pixels remain above.
    const Vec2 fromBottomLeft = entry.pair("offset");
    return make_intrusive<SpriteFrame>(page, Rect(entry.pair("xy"), Size(size)), Size(original),
                                       Vec2(fromBottomLeft.x, original.y - size.y - fromBottomLeft.y));
}

} // namespace

void SkeletonAtlas::Page::apply() const {
    const auto filter = [](int number) {
        return number == kNearest ? Filter::Nearest : number == kMipmap ? Filter::Mipmap : Filter::Linear;
    };
    const auto wrap = [](int number) { return number == kClampToEdge ? Wrap::Clamp : Wrap::Repeat; };
    texture->setParameters({filter(minFilter), filter(magFilter), wrap(wrapS), wrap(wrapT)});
}

int SkeletonAtlas::filterNamed(std::string_view name) {
    // The start of the name decides, and an unknown or empty name means linear.
    return name.starts_with("Nearest") ? kNearest : name.starts_with("MipMap") ? kMipmap : kLinear;
}

IntrusivePtr<SkeletonAtlas> SkeletonAtlas::load(const std::string& file) {
    Director& director = Director::shared();
    auto atlas = make_intrusive<SkeletonAtlas>();
    Texture* page = nullptr;
    for (Entry& entry : readEntries(director.files().read(file).value_or(""))) {
        // The image is looked up beside the atlas file.
        if (entry.isPage)
            page = director.textures().add(std::filesystem::path(file).replace_filename(entry.name).lexically_normal());
        if (!page)
            break;
        if (entry.isPage)
            atlas->_pages.emplace_back(readPage(entry, page)).apply();
        else
            atlas->_regions[entry.name] = readRegion(entry, page);
    }
    // Null after a page that failed to load, and also when the file was unreadable or had no
    // entries.
    if (!page) {
        log("Cannot load the skeleton atlas %s", file.c_str());
        return nullptr;
    }
    return atlas;
}

// The atlas keeps its own handle to the frame, and an unknown name gives null.
SpriteFrame* SkeletonAtlas::findRegion(const std::string& name) const {
    const auto region = _regions.find(name);
    return region != _regions.end() ? region->second.get() : nullptr;
}

} // namespace engine
