#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh folder that goes, with all in it, when the object does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& path() const { return _path; }

    /// Writes a file, and the folders that lead to it; returns its full path.
    std::string write(const std::string& name, std::string_view content) const;
    std::string read(const std::string& name) const;

private:
    std::string _path;
};

} // namespace support
