/*
 * Compiles a shader program for each request and keeps a reference to it, so that a recreated
 * renderer can have the programs still in use loaded again, in the objects their holders already
 * have. Programs enter through add(), and unused ones are swept out whenever the cache is added
 * to, reloaded or counted.
 */
#include "toolkit/resources/CustomShadersCache.h"

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "toolkit/layout/Diagnostics.h"

void CustomShadersCache::onCreate() {
    engine::Director::shared().events().addListener(
        make_intrusive<engine::CustomListener>(engine::kRendererRecreatedEvent, [this](engine::Event&) { reload(); }),
        1);
}

IntrusivePtr<engine::Program> CustomShadersCache::program(const std::string& name) {
    auto program = engine::Program::fromFiles(name + ".vsh", name + ".fsh");
    if (program)
        add(name, program);
    else
        layoutDiagnostics::report("unusable shaders", name);
    return program;
}

void CustomShadersCache::add(const std::string& name, const IntrusivePtr<engine::Program>& program) {
    dropUnused();
    _programs.emplace(name, program);
}

void CustomShadersCache::reload() {
    dropUnused();
    for (const auto& [name, program] : _programs)
        program->load(name + ".vsh", name + ".fsh");
}

std::size_t CustomShadersCache::size() {
    dropUnused();
    return _programs.size();
}

void CustomShadersCache::dropUnused() {
    // A count of 1 is the map's own reference, so nobody else holds the program.
    std::erase_if(_programs, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}
