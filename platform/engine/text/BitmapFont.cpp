/*
 * Reads a ".fnt" text line by line in one pass and fills a font with glyphs, advances and
 * kernings. The order of lines matters: the size from the "info" line turns later lengths into
 * ems, the base from the "common" line places glyphs on the baseline, and "char" lines are skipped
 * until a "page" line has given a texture.
 */
#include "engine/text/BitmapFont.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

/// A line such as: char id=65 x=10 y=0
struct Line {
    std::string text;

    // The blank before the key and the "=" after it keep "x" from matching inside "xoffset". In
    // the line above, " x=" is found at 10, so the value starts at 10 + 1 + 2 = 13. A missing key
    // gives an empty text, which `integer` turns into 0.
    std::string value(const std::string& key) const {
        const std::size_t found = text.find(' ' + key + '=');
        if (found == std::string::npos)
            return {};
        const std::size_t start = found + key.size() + 2;
        if (text[start] == '"')
            return text.substr(start + 1, text.find('"', start + 1) - start - 1);
        // For the last value of a line `find` gives npos, and `substr` cuts the huge count off at
        // the end of the text.
        return text.substr(start, text.find(' ', start) - start);
    }
    int integer(const std::string& key) const { return static_cast<int>(std::strtol(value(key).c_str(), nullptr, 10)); }
    float number(const std::string& key) const { return static_cast<float>(integer(key)); }
};

} // namespace

IntrusivePtr<BitmapFont> BitmapFont::load(const std::string& file, Vec2 imageOffset) {
    Director& director = Director::shared();
    std::istringstream lines(director.files().read(file).value_or(""));
    auto font = make_intrusive<BitmapFont>();
    Texture* page = nullptr;

    for (Line line; std::getline(lines, line.text);) {
        const auto ems = [&](const char* key) { return line.number(key) / font->_size; };
        if (line.text.starts_with("info ")) {
            // The sign is dropped, and at least 1 is kept because `ems` divides by this.
            font->_size = std::max(1.f, std::abs(line.number("size")));
        } else if (line.text.starts_with("common ")) {
            font->_lineHeight = ems("lineHeight");
            font->_ascent = ems("base");
        } else if (line.text.starts_with("page ")) {
            page = director.textures().add(std::filesystem::path(file).replace_filename(line.value("file")));
        } else if (line.text.starts_with("char ") && page) {
            const Rect pixels(imageOffset + Vec2(line.number("x"), line.number("y")),
                              Size(line.number("width"), line.number("height")));
            // The file measures downwards from the top of the line, but the area upwards from the
            // baseline. With size 20, base 16, yoffset 4 and height 10 the lower edge is at 0.8 -
            // 0.2 - 0.5 = 0.1 em.
            const Rect area(ems("xoffset"), font->_ascent - ems("yoffset") - ems("height"), ems("width"),
                            ems("height"));
            font->_characters[line.integer("id")] = {{page, page->toUv(pixels), area}, ems("xadvance")};
        } else if (line.text.starts_with("kerning ")) {
            font->_kernings[{line.integer("first"), line.integer("second")}] = ems("amount");
        }
    }
    // An unreadable file was read as an empty text, so it ends here too, as does one whose page
    // gave no texture.
    if (font->_characters.empty()) {
        log("Cannot load the font %s", file.c_str());
        return nullptr;
    }
    return font;
}

} // namespace engine
