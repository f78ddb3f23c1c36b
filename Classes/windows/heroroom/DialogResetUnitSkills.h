#pragma once

#include "app/client/WindowRoles.h"
#include "windows/common/DialogLayer.h"

/// Asks whether a hero's skill points are to be bought back for gems.
class DialogResetUnitSkills final : public DialogLayer, public IResetSkillsDialog {
public:
    bool init() override;
    Callback get_callback_by_description(const std::string& description) override;

    void set(const zr::DataUnit* unit) override { _hero = unit; }

private:
    void reset();

    const zr::DataUnit* _hero = nullptr;
};
