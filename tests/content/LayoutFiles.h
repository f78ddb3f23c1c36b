#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace content {

/// Every XML file of the authored assets, by the path that the game loads it under.
std::vector<std::string> xmlFiles();

using AttributeVisitor = std::function<void(const std::string& file, pugi::xml_attribute attribute)>;
/// Of every element of every XML file.
void forEachAttribute(const AttributeVisitor& visit);

/// The layouts that no other layout builds as a part of itself. Loading them all reads every node of every layout.
std::vector<std::string> outermostLayouts();

} // namespace content
