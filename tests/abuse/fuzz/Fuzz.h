#pragma once

#include "abuse/fuzz/Mutator.h"

#include <functional>

namespace abuse {

using Target = std::function<void(const std::string& input)>;

/// Feeds `target` the corpus and then `scaled(runs)` spoilt inputs: from the seeded mutator, or in the preset "fuzz"
/// from libFuzzer, which ends the process itself. An exception or a failed expectation is a find. After a crash the
/// input is in the file that the output names.
void fuzz(const Corpus& corpus, int runs, const Target& target);

} // namespace abuse
