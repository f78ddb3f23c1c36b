#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A sheet of a scene, placed and scaled by its lower-left corner. It starts at the design size.
class Layer : public Node {
public:
    bool init() override;
};

/// A layer that groups buttons.
class Menu : public Layer {};

/// A node that groups the planes of a backdrop.
class ParallaxNode : public Node {};

} // namespace engine
