#pragma once

#include "engine/actions/Animation.h"

#include <string>

namespace xmlLoader {

/// The animation for a list such as "[folder:run/,indexes:run_.png,8:10]" or "[frames:a.png,b.png]"; empty without
/// frames. It is kept by its text, so the duration given first is the one that counts.
IntrusivePtr<engine::Animation> animationOf(const std::string& frameList, float duration);

void forgetAnimations();

} // namespace xmlLoader
