/*
 * Turns a frame list's text into an animation and caches it under that text. frameNames reads the
 * optional folder and then either explicit names or number ranges, which numberedNames expands.
 * The cache is emptied when the renderer is recreated.
 */
#include "toolkit/layout/FrameLists.h"

#include "core/runtime/Split.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "toolkit/resources/Animations.h"
#include "toolkit/resources/ImageManager.h"

#include <map>

namespace xmlLoader {

namespace {

std::map<std::string, IntrusivePtr<engine::Animation>> animations;

// Cuts the prefix off if it is there, and tells whether it was.
bool skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// "run_.png,1,3:5": the numbers go before the extension, padded to the longest that is written.
std::vector<std::string> numberedNames(const std::string& folder, std::string_view list) {
    const auto pieces = splitAtFirst(list, ",");
    if (!pieces)
        return {};
    const std::string pattern(pieces->first);
    // Without an extension the number goes to the end.
    const std::size_t dot = std::min(pattern.rfind('.'), pattern.size());

    std::vector<std::pair<int, int>> ranges;
    std::size_t digits = 0;
    for (const std::string_view piece : split(pieces->second, ',')) {
        const auto [first, last] = splitAtFirst(piece, ":").value_or(std::pair(piece, piece));
        // All numbers share one width: "run_.png,8:10" has two digits at most and so gives
        // run_08.png, run_09.png and run_10.png. A single number counts as a range from itself to
        // itself.
        digits = std::max({digits, first.size(), last.size()});
        ranges.emplace_back(strToInt(first), strToInt(last));
    }

    std::vector<std::string> names;
    for (const auto& [first, last] : ranges) {
        for (const std::string& number : paddedNumbers(first, last, digits)) {
            std::string name = folder + pattern;
            // The dot was counted in the pattern alone, so the folder's length is added.
            name.insert(folder.size() + dot, number);
            // Numbers without a frame are left out, so a range may have gaps.
            if (ImageManager::shared().findFrame(name))
                names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> frameNames(std::string_view list) {
    skip(list, "[");
    list.remove_suffix(list.ends_with(']') ? 1 : 0);
    std::string folder;
    if (skip(list, "folder:")) {
        // Runs to the first comma or, without one, to the end: "folder:run/,frames:a.png,b.png"
        // gives run/a.png and run/b.png.
        folder = list.substr(0, list.find(','));
        list.remove_prefix(folder.size());
        skip(list, ",");
    }
    if (skip(list, "indexes:"))
        return numberedNames(folder, list);

    // A list with neither keyword yields no names.
    std::vector<std::string> names = skip(list, "frames:") ? split(list, ',') : std::vector<std::string>();
    for (std::string& name : names)
        name.insert(0, folder);
    return names;
}

} // namespace

IntrusivePtr<engine::Animation> animationOf(const std::string& frameList, float duration) {
    // The frames' textures belong to the renderer that loaded them, so a new renderer, as a new window brings, has to
    // load them again.
    [[maybe_unused]] static const bool forgottenWithTheRenderer = [] {
        // Registered once, on the first call.
        engine::Director::shared().events().addListener(
            make_intrusive<engine::CustomListener>(engine::kRendererRecreatedEvent,
                                                   [](engine::Event&) { forgetAnimations(); }),
            1);
        return true;
    }();
    IntrusivePtr<engine::Animation>& animation = animations[frameList];
    // An empty result is not final, since the next call with the same text tries again.
    if (!animation)
        animation = createAnimation(frameNames(frameList), duration);
    return animation;
}

void forgetAnimations() {
    // Drops only the cache's references; an animation that is still held elsewhere lives on.
    animations.clear();
}

} // namespace xmlLoader
