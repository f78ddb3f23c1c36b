#pragma once

#include "core/runtime/Singlton.h"
#include "engine/render/Program.h"

/// Builds programs from "<name>.vsh" and "<name>.fsh", and builds them again for a new GL context.
class CustomShadersCache final : public Singlton<CustomShadersCache> {
public:
    /// A new program at every call; empty when it cannot be built.
    IntrusivePtr<engine::Program> program(const std::string& name);
    void add(const std::string& name, const IntrusivePtr<engine::Program>& program);
    void reload();

    /// How many of its programs somebody still uses.
    std::size_t size();

private:
    void onCreate() override;
    void dropUnused();

    std::multimap<std::string, IntrusivePtr<engine::Program>> _programs;
};
