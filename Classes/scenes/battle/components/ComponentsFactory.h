#pragma once

#include "core/runtime/Singlton.h"
#include "scenes/battle/components/BattleComponent.h"

#include <map>
#include <string>

/// Builds the components that unit files name. All the game's classes are booked from its first use.
class ComponentsFactory : public Singlton<ComponentsFactory> {
public:
    class IObject {
    public:
        virtual ~IObject() = default;
        virtual std::shared_ptr<BattleComponent> build() const = 0;
    };

    template <class T>
    class Object final : public IObject {
    public:
        std::shared_ptr<BattleComponent> build() const override { return std::make_shared<T>(); }
    };

    /// A name that is taken is a fatal assertion.
    template <class T>
    void book(const std::string& name) {
        add(name, std::make_unique<Object<T>>());
    }

    /// An unknown name is a fatal assertion.
    std::shared_ptr<BattleComponent> build(std::string_view name) const;
    std::vector<std::string> getNames() const;

private:
    void onCreate() override;
    void add(const std::string& key, std::unique_ptr<IObject> builder);

    std::map<std::string, std::unique_ptr<IObject>, std::less<>> _objects;
};
