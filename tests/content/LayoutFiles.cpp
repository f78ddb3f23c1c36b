/*
 * Lists the XML files below the first asset root and reads facts out of them for the content
 * tests. The other functions start from xmlFiles(), so the paths they hand out are relative to
 * that root and come in sorted order. Layouts are told from other XML by the name of their root
 * element.
 */
#include "content/LayoutFiles.h"

#include "base/Installation.h"
#include "toolkit/layout/Documents.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace content {

namespace {

bool isNode(pugi::xml_node element) {
    const std::string_view name = element.name();
    return name == "node" || name == "unit";
}

// Descends only through nodes and "children" wrappers. An element without the attribute adds an
// empty string, which equals no file's path.
void collectTemplates(pugi::xml_node element, std::set<std::string>& templates) {
    templates.insert(element.attribute("template").value());
    for (const pugi::xml_node part : element.children()) {
        if (isNode(part) || part.name() == std::string_view("children"))
            collectTemplates(part, templates);
    }
}

} // namespace

std::vector<std::string> xmlFiles() {
    const std::filesystem::path root = engine::assetRoots().front();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path().lexically_relative(root));
    }
    std::ranges::sort(files);
    return files;
}

void forEachAttribute(const AttributeVisitor& visit) {
    for (const std::string& file : xmlFiles()) {
        const auto document = xmlLoader::loadDoc(file);
        for (const pugi::xpath_node& found : document->select_nodes("//@*"))
            visit(file, found.attribute());
    }
}

std::vector<std::string> outermostLayouts() {
    std::vector<std::string> layouts;
    std::set<std::string> templates;
    for (const std::string& file : xmlFiles()) {
        const auto document = xmlLoader::loadDoc(file);
        if (isNode(document->document_element())) {
            layouts.push_back(file);
            collectTemplates(document->document_element(), templates);
        }
    }
    // Erasing has to wait until every file is read, since a later layout may name an earlier one
    // as its template.
    std::erase_if(layouts, [&](const std::string& file) { return templates.contains(file); });
    return layouts;
}

} // namespace content
