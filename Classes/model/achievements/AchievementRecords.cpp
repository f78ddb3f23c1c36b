/*
 * Lists the achievement record classes under register_achievement_records: the twelve concrete
 * kinds of target, the achievement and its visual part. The abstract AchievementType, through
 * which an achievement holds its levels, is not among them.
 */
#include "model/achievements/AchievementKinds.h"
#include "model/achievements/DataAchievement.h"
#include "model/framework/Definition.h"

namespace zr {

ZR_DEFINE_CLASSES(register_achievement_records, AchievementTypeAbilitiesConsumed, AchievementTypeAllTechnologies,
                  AchievementTypeAnyHeroLevel, AchievementTypeAnyTechnologies, AchievementTypeBuildAnyTurrets,
                  AchievementTypeCount, AchievementTypeHasInapp, AchievementTypeKillUnits, AchievementTypeLessThan,
                  AchievementTypeRecruitUnits, AchievementTypeTechnologies, AchievementTypeTutorialComplete,
                  DataAchievement, DataAchievementVisual);

} // namespace zr
