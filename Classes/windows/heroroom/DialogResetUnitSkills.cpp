#include "windows/heroroom/DialogResetUnitSkills.h"

#include "app/client/BaseController.h"
#include "core/runtime/Conversions.h"
#include "model/DataStorage.h"
#include "toolkit/layout/Macros.h"

bool DialogResetUnitSkills::init() {
    if (!DialogLayer::init())
        return false;
    xmlLoader::macros::set("reset_cost", toStr(zr::game_params().hero_skills_reset_cost));
    return true;
}

NodeExt::Callback DialogResetUnitSkills::get_callback_by_description(const std::string& description) {
    if (description == "reset")
        return [this](engine::RefCounted*) { reset(); };
    return DialogLayer::get_callback_by_description(description);
}

void DialogResetUnitSkills::reset() {
    // The button still takes taps while the dialog fades, and a second reset would cost as much again.
    if (_hero && BaseController::shared().requestUnitSkillsReset(_hero)) {
        _hero = nullptr;
        disappearance(false);
    }
}
