#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

/// The game's folders, and file access through the engine's search paths.
class FileSystemUtils {
public:
    static void changeDefaultProjectName(const std::string& name) { projectName = name; }

    /// The user's data folder, then the project's, then the one named by "-user_folder". It ends in "/".
    static std::string getWritablePath();
    static std::string getAssetsPath() { return {}; }

    /// Empty for a missing file.
    static std::string getStringFromFile(const std::string& path);
    static std::vector<unsigned char> getDataFromFile(const std::string& path);

    /// Both replace the file in one step; only its owner may read it.
    static bool save(const std::string& path, const std::string& text);
    static bool saveXml(const pugi::xml_document& document, const std::string& path, const char* indent);

    static bool isFileExist(const std::string& path);
    static bool createDirectory(const std::string& path);
    static void createDirectoryForFile(const std::string& path);
    static bool removeFile(const std::string& path);

private:
    static inline std::string projectName = "ostravane";
};

/// Also true for "ini/x.xml" when its packed form "dat/x.dat" exists.
bool isFileExist(const std::string& path);
