#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on the screen. It starts at the design size.
class Scene : public Node {
public:
    bool init() override;
};

} // namespace engine
