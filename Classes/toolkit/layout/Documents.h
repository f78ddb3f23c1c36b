#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace xmlLoader {

/// A new document; an empty one when the file is missing or malformed.
std::shared_ptr<pugi::xml_document> loadDoc(const std::string& path);
/// On one line, without a declaration. An empty path writes nothing.
void saveDoc(const std::string& path, const pugi::xml_document& document);

/// Loads "<first folder of the name>.plist" into the frame cache; false when there is no such atlas.
bool tryLoadPlist(const std::string& name);

/// A layout file while it is being read. Files are parsed once and shared, since every shot loads one.
class OpenLayout {
public:
    explicit OpenLayout(std::string path);
    OpenLayout(const OpenLayout&) = delete;
    OpenLayout& operator=(const OpenLayout&) = delete;
    ~OpenLayout();

    /// Empty for a file that is missing or malformed, or that includes itself. It must not be changed.
    pugi::xml_node root() const { return _root; }

    static std::string innermostPath() { return _innermost ? _innermost->_path : "(code)"; }

private:
    static inline const OpenLayout* _innermost = nullptr;

    const OpenLayout* _outer;
    std::string _path;
    pugi::xml_node _root;
};

} // namespace xmlLoader
