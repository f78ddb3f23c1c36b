/*
 * Command line entry: picks a mode by the first argument, fills a sheet with it and writes a PNG
 * to the path in the second. The remaining arguments go to the mode's fill function untouched. The
 * exit code is 2 for wrong usage, 1 for a failure while drawing and 0 otherwise.
 */
#include "Subjects.h"

#include <algorithm>
#include <iostream>

using namespace contact_sheet;

namespace {

constexpr engine::Rgb kSand{0xe6, 0xcb, 0x98};
constexpr engine::Rgb kSlate{0x39, 0x45, 0x6b};

struct Mode {
    std::string_view name;
    std::string_view usage;
    void (*fill)(Sheet&, const Studio&, Names);
    /// Nothing larger is shown whole.
    engine::Size stage;
    engine::Rgb backdrop;
};

// Both the lookup in `main` and the help text read this table, so a new row is enough to add a
// mode.
const std::array<Mode, 4> kModes{{
    {"roster", "[WORD...]        the units in their side colours", addRoster, {640, 800}, kSand},
    {"clips", "SKELETON...       moments of each clip", addClips, {640, 640}, kSand},
    {"atlas", "NAME [WORD...]    the pictures of an atlas", addAtlas, {1024, 1024}, kSlate},
    {"layout", "FILE...          layouts, a second after loading", addLayouts, {1920, 1080}, kSlate},
}};

int explain() {
    std::cerr << "Draws assets with the game's engine. Words pick the names that hold one of them.\n";
    for (const Mode& mode : kModes)
        std::cerr << "  contact_sheet " << mode.name << " OUT.png " << mode.usage << '\n';
    return 2;
}

void draw(const Mode& mode, const std::string& file, Names names) {
    const Studio studio(mode.stage, mode.backdrop);
    Sheet sheet(studio);
    mode.fill(sheet, studio, names);
    // Checked before saving, so a run without matches leaves an existing output file alone.
    if (sheet.isEmpty())
        throw std::runtime_error("nothing matches");
    if (!engine::savePng(sheet.compose(), file))
        throw std::runtime_error("cannot write " + file);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2)
        return explain();
    const auto mode = std::ranges::find(kModes, arguments[0], &Mode::name);
    if (mode == kModes.end())
        return explain();
    try {
        // The names are a view into `arguments`, which outlives the call; with just two arguments
        // the view is empty.
        draw(*mode, arguments[1], Names(arguments).subspan(2));
    } catch (const std::exception& error) {
        std::cerr << "contact_sheet: " << error.what() << '\n';
        return 1;
    }
}
