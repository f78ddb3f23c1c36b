/*
 * Looks the count up by the ability's name at each call, so callers get the present number.
 */
#include "windows/abilities/Charges.h"

#include "app/client/Model.h"
#include "core/runtime/Conversions.h"

int chargesOf(const zr::DataAbility* ability) {
    return USER()->system_abilities->models.at(ability->name)->storage_count;
}

std::string formatCharges(int count) {
    return "x" + toStr(count);
}
