#pragma once

#include "model/achievements/AchievementTask.h"
#include "model/achievements/AchievementType.h"

namespace zr {

/// Use an ability so many times. Throws std::out_of_range for an unknown ability.
class AchievementTypeAbilitiesConsumed : public AchievementType {
public:
    std::string ability_name;
    int count = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return count; }

    ZR_CLASS(AchievementTypeAbilitiesConsumed, AchievementType, ability_name, count);
};

/// Bring every technology to the level.
class AchievementTypeAllTechnologies : public AchievementType {
public:
    int level = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return level; }

    ZR_CLASS(AchievementTypeAllTechnologies, AchievementType, level);
};

/// Bring any unit card to the level; only heroes have cards.
class AchievementTypeAnyHeroLevel : public AchievementType {
public:
    int level = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return level; }

    ZR_CLASS(AchievementTypeAnyHeroLevel, AchievementType, level);
};

/// Bring any technology to the level.
class AchievementTypeAnyTechnologies : public AchievementType {
public:
    int level = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return level; }

    ZR_CLASS(AchievementTypeAnyTechnologies, AchievementType, level);
};

/// Build so many turrets of whatever sort.
class AchievementTypeBuildAnyTurrets : public AchievementType {
public:
    int times = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return times; }

    ZR_CLASS(AchievementTypeBuildAnyTurrets, AchievementType, times);
};

/// Bring a counter up to `count`.
class AchievementTypeCount : public AchievementType {
public:
    int count = 0;
    AchievementTask task;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return count; }

    ZR_CLASS(AchievementTypeCount, AchievementType, count, task);
};

/// Buy a product.
class AchievementTypeHasInapp : public AchievementType {
public:
    std::string inapp_name;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return 1; }

    ZR_CLASS(AchievementTypeHasInapp, AchievementType, inapp_name);
};

class AchievementTypeKillUnits : public AchievementType {
public:
    std::string unit_name;
    int count = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return count; }

    ZR_CLASS(AchievementTypeKillUnits, AchievementType, unit_name, count);
};

/// Bring a counter below `value`: all or nothing.
class AchievementTypeLessThan : public AchievementType {
public:
    int value = 0;
    AchievementTask task;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return value; }

    ZR_CLASS(AchievementTypeLessThan, AchievementType, value, task);
};

/// Recruit each of the units so many times.
class AchievementTypeRecruitUnits : public AchievementType {
public:
    std::vector<std::string> units_list;
    int times = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return times; }

    ZR_CLASS(AchievementTypeRecruitUnits, AchievementType, units_list, times);
};

/// Bring each of the technologies to the level.
class AchievementTypeTechnologies : public AchievementType {
public:
    std::vector<std::string> technologies;
    int level = 0;

    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return level; }

    ZR_CLASS(AchievementTypeTechnologies, AchievementType, technologies, level);
};

/// Always complete: a player meets the achievements only after the tutorial.
class AchievementTypeTutorialComplete : public AchievementType {
public:
    int get_progress(const ModelUser* user) const override;
    int get_numeric_value() const override { return 0; }

    ZR_CLASS(AchievementTypeTutorialComplete, AchievementType);
};

} // namespace zr
