#include "app/launch/GameApplication.h"
#include "base/ScopeExit.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "engine/app/Director.h"
#include "engine/app/HeadlessView.h"
#include "services/PhoneBridge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

constexpr int kExitUsage = 2;
constexpr int kLargeBuffer = 1 << 20;

struct Option {
    const char* key;
    const char* value;
    const char* meaning;
};

constexpr Option kOptions[] = {
    {"-server", "URL", "the game server's base address"},
    {"-rooms", "HOST:PORT", "the realtime rooms (default: at the server's address)"},
    {"-user_folder", "NAME", "keep the settings, and so the account, in this sub-folder"},
    {"-width", "N", "the window's width before scaling (default: 1920)"},
    {"-height", "N", "the window's height before scaling (default: 1080)"},
    {"-win_scale", "X", "the window's scale (default: 0.75)"},
    {"-headless", "yes", "no window and no sound"},
    {"-seed", "N", "seed the random draws with this in place of the clock"},
    {"-app_mode", "MODE", "editor or autotest"},
    {"-overlay", "TOOL", "makeup (F2: mock-ups and guide lines) or monitor (who is searching)"},
    {"-test_scenario", "NAME", "the script that an automated run plays"},
};

void printUsage(std::FILE* out) {
    std::fputs("Usage: ostravane [OPTION VALUE]...\nThe game needs a server; ./play starts both.\n\n", out);
    for (const Option& option : kOptions)
        std::fprintf(out, "  %-15s %-10s %s\n", option.key, option.value, option.meaning);
}

/// The exit code, when the command line is not one to start the game with.
std::optional<int> checkArguments(int argc, const char* const* argv) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view key = argv[i];
        if (key == "--help") {
            printUsage(stdout);
            return EXIT_SUCCESS;
        }
        const bool known = std::ranges::any_of(kOptions, [&](const Option& option) { return key == option.key; });
        if (!known || i + 1 == argc) {
            std::fprintf(stderr, "ostravane: %s %s\n", known ? "no value for" : "unknown argument", argv[i]);
            printUsage(stderr);
            return kExitUsage;
        }
    }
    return std::nullopt;
}

int play() {
    const AppArguments& arguments = AppArguments::inst;
    if (arguments.has("-seed"))
        Random::fixSeed(strTo<int>(arguments.get("-seed")));

    const phone::DesktopPhone phone(desktopPhoneHost());
    // A scene reports its visit as it goes, so it must go while there is a phone.
    const engine::ScopeExit shutDown([] { engine::Director::shared().shutDown(); });
    GameApplication application;
    if (strTo<bool>(arguments.get("-headless")))
        engine::Director::shared().setView(std::make_unique<engine::HeadlessView>(GameApplication::getWindowSize()));
    return application.run();
}

} // namespace

int main(int argc, char** argv) {
    // A picture passes through buffers of many megabytes as it loads. Mapped apart and given back at once, they
    // leave no holes in the heap that would hold the process at its peak for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
    if (const auto exitCode = checkArguments(argc, argv))
        return *exitCode;
    AppArguments::inst.parse(argc, argv);
    try {
        return play();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "ostravane: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
