#pragma once

namespace engine {
class Node;
}
namespace zr {
class DataTechnology;
}
class NodeExt;

/// Lights a dot below `holder` for each researched level, and for the one under way, which the owner's event animates.
void showLevelDots(NodeExt& owner, engine::Node& holder, const zr::DataTechnology* technology);
