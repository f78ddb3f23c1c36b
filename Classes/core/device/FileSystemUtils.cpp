/*
 * Wraps the engine's file object, fetched from the director at each use, and builds the folder
 * where the user's files go. Writing XML runs in three steps: the document becomes text, its
 * folder is made, and the text is saved like any other. Missing files read as empty, so a caller
 * who must tell the two apart asks `isFileExist`.
 */
#include "core/device/FileSystemUtils.h"

#include "core/runtime/AppArguments.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

engine::Files& files() {
    return engine::Director::shared().files();
}

} // namespace

std::string FileSystemUtils::getWritablePath() {
    const std::string project = files().writablePath() + projectName + "/";
    return AppArguments::inst.has("-user_folder") ? project + AppArguments::inst.get("-user_folder") + "/" : project;
}

std::string FileSystemUtils::getStringFromFile(const std::string& path) {
    return files().read(path).value_or("");
}

std::vector<unsigned char> FileSystemUtils::getDataFromFile(const std::string& path) {
    const std::string bytes = getStringFromFile(path);
    return {bytes.begin(), bytes.end()};
}

bool FileSystemUtils::save(const std::string& path, const std::string& text) {
    return files().write(path, text);
}

bool FileSystemUtils::saveXml(const pugi::xml_document& document, const std::string& path, const char* indent) {
    std::ostringstream text;
    // An empty indent selects the raw layout, without line breaks; null is not allowed, as the
    // first character is read.
    const unsigned layout = *indent ? pugi::format_indent : pugi::format_raw;
    document.save(text, indent, layout | pugi::format_no_declaration, pugi::encoding_utf8);
    createDirectoryForFile(path);
    return save(path, text.str());
}

bool FileSystemUtils::isFileExist(const std::string& path) {
    return files().exists(path);
}

bool FileSystemUtils::createDirectory(const std::string& path) {
    return files().createFolder(path);
}

void FileSystemUtils::createDirectoryForFile(const std::string& path) {
    // For "a/b/c.xml" this makes "a/b"; a bare file name needs no folder.
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos)
        createDirectory(path.substr(0, slash));
}

bool FileSystemUtils::removeFile(const std::string& path) {
    return files().remove(path);
}

bool isFileExist(const std::string& path) {
    constexpr std::string_view kFolder = "ini/";
    constexpr std::string_view kExtension = ".xml";
    const std::size_t extension = path.find(kExtension);
    // "ini/x.xml" has nine characters and ".xml" at 5, which equals 9 - 4, so it may be packed.
    // The prefix is tested first: it guarantees four characters, without which the subtraction
    // could wrap.
    const bool mayBePacked = path.starts_with(kFolder) && extension == path.size() - kExtension.size();
    return (mayBePacked && files().exists("dat/" + path.substr(kFolder.size(), extension - kFolder.size()) + ".dat")) ||
           files().exists(path);
}
