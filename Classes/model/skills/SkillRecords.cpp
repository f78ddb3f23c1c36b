/*
 * Hands the skill classes of heroes and units, with their visuals, to `ZR_DEFINE_CLASSES` as
 * `register_skill_records`.
 */
#include "model/framework/Definition.h"
#include "model/skills/DataSkill.h"
#include "model/skills/HeroSkill.h"
#include "model/skills/UnitSkill.h"

namespace zr {

ZR_DEFINE_CLASSES(register_skill_records, DataSkill, DataSkillActive, DataSkillVisual, HeroSkill, HeroSkillVisual,
                  UnitSkill, UnitSkillVisual);

} // namespace zr
