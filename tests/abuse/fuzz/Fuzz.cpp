/*
 * Tries a target on every corpus entry and then on spoilt ones, in one of two builds chosen by
 * OSTRAVANE_LIBFUZZER. With it, the corpus becomes a folder of seed files and libFuzzer drives the
 * loop, reaching the target and the mutator through two file-level pointers. Without it, a plain
 * loop does the work and stops at the first failure. Both keep their files in a folder named after
 * the running test suite, so fuzz must be called from within a test.
 */
#include "abuse/fuzz/Fuzz.h"

#include "base/Installation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifdef OSTRAVANE_LIBFUZZER

namespace {

constexpr std::size_t kCounters = 1 << 16;
// libFuzzer finds additional counters by this section name.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[kCounters];

// The callbacks that libFuzzer calls are plain functions without a context argument, so fuzz
// leaves its target and mutator here before starting the driver. Both point at things that live
// only as long as that call.
const abuse::Target* currentTarget = nullptr;
abuse::Mutator* currentMutator = nullptr;

} // namespace

// libFuzzer has no counters of its own for g++'s instrumentation; the linker sends each visited block here instead.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    // The return address identifies the visited block. Dividing by 4 and wrapping at 65536 means
    // that addresses 262144 bytes apart share a counter.
    std::uint8_t& counter = counters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4 % kCounters];
    // Stops at 255, since wrapping round to 0 would make a busy block look unvisited.
    counter += counter < 255;
}
// NOLINTEND(bugprone-reserved-identifier)

extern "C" int LLVMFuzzerRunDriver(int* count, char*** arguments, int (*target)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned draw) {
    // Even draws use libFuzzer's own byte changes, odd ones the mutator that knows XML.
    if (draw % 2 == 0)
        return LLVMFuzzerMutate(data, size, room);
    // copy writes at most room bytes and returns how many, which is the new size: with room for
    // 4096, a text of 5000 is cut to 4096.
    return currentMutator->mutate({data, data + size}).copy(reinterpret_cast<char*>(data), room);
}

#endif

namespace abuse {

namespace {

/// For the running test's inputs; ends in "/".
std::string workFolder() {
    const std::string folder =
        engine::installFolder() + "fuzz/" + testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    std::filesystem::create_directories(folder + "/corpus");
    return folder + "/";
}

} // namespace

#ifdef OSTRAVANE_LIBFUZZER

void fuzz(const Corpus& corpus, int runs, const Target& target) {
    const std::string folder = workFolder();
    for (std::size_t index = 0; index < corpus.size(); ++index)
        std::ofstream(folder + "corpus/seed-" + std::to_string(index)) << corpus[index];
    Mutator mutator(corpus);
    currentMutator = &mutator;
    currentTarget = &target;

    // Targets keep their state from one input to the next, which the search for leaks would take for one.
    std::string words[] = {"fuzz",
                           folder + "corpus",
                           "-artifact_prefix=" + folder,
                           "-detect_leaks=0",
                           "-timeout=60",
                           "-seed=" + std::to_string(seed()),
                           "-runs=" + std::to_string(scaled(runs))};
    // The driver takes arguments in the form main does. These pointers lead into the strings of
    // words, which must stay unchanged while it runs.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    char** first = arguments.data();
    LLVMFuzzerRunDriver(&count, &first, [](const std::uint8_t* data, std::size_t size) {
        (*currentTarget)({data, data + size});
        // A failed expectation is only recorded by GoogleTest; aborting turns it into a crash, for
        // which libFuzzer saves the input.
        if (testing::Test::HasFailure())
            std::abort();
        return 0;
    });
}

#else

void fuzz(const Corpus& corpus, int runs, const Target& target) {
    const std::string latest = workFolder() + "latest-" + std::to_string(seed());
    std::cout << "The input being tried is in " << latest << std::endl;
    const auto attempt = [&](const std::string& input) {
        // Written and closed before the target runs, so that the input is still there after a
        // crash.
        std::ofstream(latest) << input;
        EXPECT_NO_THROW(target(input));
        return !testing::Test::HasFailure();
    };
    if (!std::ranges::all_of(corpus, attempt))
        return;

    Dice dice;
    Mutator mutator(corpus);
    // Each round spoils a fresh pick from the corpus, not the previous result, so changes do not
    // pile up.
    for (int left = scaled(runs); left > 0 && attempt(mutator.mutate(dice.pick(corpus)));)
        --left;
}

#endif

} // namespace abuse
