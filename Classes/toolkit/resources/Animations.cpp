/*
 * Builds frame animations from lists of picture names. The overload with number bounds makes
 * padded numbers, the one with a folder turns them into full names, and the one with plain names
 * looks up the frames and creates the animation.
 */
#include "toolkit/resources/Animations.h"

#include "base/Format.h"
#include "base/Log.h"
#include "toolkit/resources/ImageManager.h"

#include <algorithm>

IntrusivePtr<engine::Animation> createAnimation(const std::vector<std::string>& frameNames, float duration) {
    std::vector<IntrusivePtr<engine::SpriteFrame>> frames;
    for (const std::string& name : frameNames) {
        // `emplace_back` returns the new element, so this stores the frame and tests it at once.
        // One missing frame gives up the whole animation.
        if (!frames.emplace_back(ImageManager::shared().findFrame(name))) {
            engine::log("cannot create animation. Path [%s].", name.c_str());
            return nullptr;
        }
    }
    // Also keeps the division below from having a zero divisor.
    if (frames.empty())
        return nullptr;
    // The engine takes the time per frame: 2 seconds over 10 frames make 0.2.
    return make_intrusive<engine::Animation>(frames, duration / static_cast<float>(frames.size()));
}

IntrusivePtr<engine::Animation> createAnimation(const std::string& folder, std::vector<std::string> names,
                                                const std::string& extension, float duration) {
    // `names` is a copy, so it can be edited in place: "walk_", "07" and ".png" join to
    // "walk_07.png".
    for (std::string& name : names)
        name.insert(0, folder).append(extension);
    return createAnimation(names, duration);
}

IntrusivePtr<engine::Animation> createAnimation(const std::string& folder, int first, int last,
                                                const std::string& extension, float duration) {
    // For 1 to 12 this is 2, so the first number is "01".
    const std::size_t digits = std::max(std::to_string(first).size(), std::to_string(last).size());
    return createAnimation(folder, paddedNumbers(first, last, digits), extension, duration);
}

std::vector<std::string> paddedNumbers(int first, int last, std::size_t digits) {
    constexpr std::size_t kMostFrames = 1000;
    std::vector<std::string> numbers;
    // The bound caps a wide range: 1 to 5000 ends after 1000 entries. Equal bounds give one
    // number, as the loop breaks before stepping.
    for (int number = first; numbers.size() < kMostFrames; number += first < last ? 1 : -1) {
        numbers.push_back(engine::format("%0*d", static_cast<int>(digits), number));
        if (number == last)
            break;
    }
    return numbers;
}
