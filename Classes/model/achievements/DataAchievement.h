#pragma once

#include "model/achievements/AchievementType.h"
#include "model/general/DataLocale.h"

namespace zr {

class DataAchievementVisual : public Object {
public:
    const DataLocale* title = nullptr;
    const DataLocale* description = nullptr;
    std::string icon;

    ZR_CLASS(DataAchievementVisual, Object, title, description, icon);
};

/// A ladder of targets that the player claims one after another.
class DataAchievement : public Object {
public:
    std::string name;
    std::vector<IntrusivePtr<AchievementType>> levels;
    DataAchievementVisual visual;

    ZR_CLASS(DataAchievement, Object, name, levels, visual);
};

} // namespace zr
