#pragma once

#include "core/runtime/Singlton.h"
#include "scenes/battle/ai/AiAction.h"

/// Builds a script's line by its name and the keys that it gives, whatever their values. The builders are kept in the
/// data model's registry, as "has.count.unit" and the like.
class AiFactory final : public Singlton<AiFactory> {
public:
    /// Key, value, key, value...
    using Arguments = std::vector<std::string>;

    /// A line that names no kind stands for a file of ini/ai/condition_groups/; without that it fails an assertion.
    IntrusivePtr<AiCondition> build_condition(const std::string& name, const Arguments& arguments);
    /// Empty for a line that names no kind.
    IntrusivePtr<AiAction> build_action(const std::string& name, const Arguments& arguments) const;

    /// "side", "state" and "for_attack" do not choose a kind, so they are left out.
    static std::string join(const std::string& name, std::vector<std::string> keys);

private:
    void onCreate() override;
    IntrusivePtr<AiCondition> buildGroup(const std::string& key);

    std::vector<std::string> _groupsBeingRead;
};
