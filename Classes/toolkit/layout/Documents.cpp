/*
 * Reads, caches and writes layout files. OpenLayout takes its root from the cache of parsed
 * documents and links itself into a chain of the files being read, which serves to detect cycles
 * and to name the current file in reports.
 */
#include "toolkit/layout/Documents.h"

#include "core/device/FileSystemUtils.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "toolkit/layout/Diagnostics.h"

#include <unordered_map>

namespace xmlLoader {

namespace {

pugi::xml_node sharedRoot(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<pugi::xml_document>> parsed;
    // The full path is the key, so two spellings of one file share a document. A failed load is
    // kept too, as an empty document, and is not tried again.
    auto& document = parsed[engine::Director::shared().files().fullPath(path)];
    if (!document)
        document = loadDoc(path);
    return document->document_element();
}

} // namespace

std::shared_ptr<pugi::xml_document> loadDoc(const std::string& path) {
    auto document = std::make_shared<pugi::xml_document>();
    const std::string text = FileSystemUtils::isFileExist(path) ? FileSystemUtils::getStringFromFile(path) : "";
    // A failed parse can leave part of a tree behind, so it is cleared.
    if (!document->load_buffer(text.data(), text.size()))
        document->reset();
    return document;
}

void saveDoc(const std::string& path, const pugi::xml_document& document) {
    if (!path.empty())
        FileSystemUtils::saveXml(document, path, "");
}

bool tryLoadPlist(const std::string& name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos)
        return false;
    // "units/run.png" asks for "units.plist".
    const std::string atlas = name.substr(0, slash) + ".plist";
    if (!FileSystemUtils::isFileExist(atlas))
        return false;
    engine::Director::shared().frames().addAtlas(atlas);
    return true;
}

OpenLayout::OpenLayout(std::string path) : _outer(_innermost), _path(std::move(path)) {
    // Code that runs while a file loads may load that file once more; deeper than that it is a cycle.
    constexpr int kMostReentries = 2;
    int reentries = 0;
    for (const OpenLayout* open = _outer; open; open = open->_outer)
        reentries += open->_path == _path;
    // A file may thus be open three times at once, and the fourth gets an empty root.
    if (reentries <= kMostReentries)
        _root = sharedRoot(_path);
    if (!_root)
        layoutDiagnostics::report("missing, malformed or circular layout", _path);
    // Linked only now, so the report above names the file that asked for this one.
    _innermost = this;
}

OpenLayout::~OpenLayout() {
    // Correct only if layouts close in reverse order of opening, as scoped objects do.
    _innermost = _outer;
}

} // namespace xmlLoader
