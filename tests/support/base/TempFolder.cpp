/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative name, and deletes the whole tree at the end.
 */
#include "support/base/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "ostravane-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), _path);
    // Added only after mkdtemp, whose template must end in the six X's.
    _path += '/';
}

TempFolder::~TempFolder() {
    // With an error code, remove_all doesn't throw a filesystem error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = _path + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(_path + name, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace support
