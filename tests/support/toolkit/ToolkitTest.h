#pragma once

#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "support/base/Kept.h"
#include "support/engine/EngineTest.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/NodeLookup.h"

namespace support {

/// The engine with the game's search paths, fresh settings and empty caches; the build's settings and the command line
/// are put back at the end. Every mistake that the layout loader notices fails the test, unless `tolerateMistakes` was
/// called.
class ToolkitTest : public EngineTest {
public:
    /// Builds a layout from its text; `show` also adds it to the scene.
    static IntrusivePtr<engine::Node> build(const std::string& layout);

    template <class T = engine::Node>
    static T& show(const std::string& layout) {
        const auto node = dynamic_pointer_cast<T>(build(layout));
        if (!node)
            throw std::runtime_error("the layout builds no node of that class: " + layout);
        scene().addChild(node);
        return *node;
    }

    /// The first T of that name in the running scene. Throws without one.
    template <class T = engine::Node>
    static T& find(const std::string& name) {
        T* node = findNodeWithName<T>(&scene(), name);
        if (!node)
            throw std::runtime_error("the scene has no node of that class named " + name);
        return *node;
    }

    /// From now on they are only collected in `mistakes`.
    void tolerateMistakes() { _tolerant = true; }

    std::vector<std::string> mistakes;

protected:
    ToolkitTest();
    ~ToolkitTest() override;

private:
    Kept<BuildSettings> _builtWith{BuildSettings::shared()};
    Kept<AppArguments> _commandLine{AppArguments::inst};
    bool _tolerant = false;
};

} // namespace support
