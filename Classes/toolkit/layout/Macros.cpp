#include "toolkit/layout/Macros.h"

#include "core/runtime/Random.h"
#include "core/runtime/Split.h"

#include <map>

namespace xmlLoader::macros {

namespace {

constexpr std::string_view kOpening = "@{";
constexpr std::size_t kNone = std::string::npos;

// Texts from the server and from other players get here, and may refer to themselves.
constexpr int kDeepestNesting = 16;
constexpr long kMostBytesSubstituted = 64 << 10;

std::map<std::string, std::string> table;

std::size_t findClosing(const std::string& text, std::size_t opening) {
    int depth = 0;
    for (std::size_t i = opening; i < text.size(); ++i) {
        if (text.compare(i, kOpening.size(), kOpening) == 0)
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    return kNone;
}

void expand(const std::string& text, int depth, long& budget, std::string& out) {
    std::size_t copied = 0;
    while (depth < kDeepestNesting && budget > 0) {
        const std::size_t opening = text.find(kOpening, copied);
        const std::size_t closing = opening == kNone ? kNone : findClosing(text, opening);
        if (closing == kNone)
            break;
        const std::size_t name = opening + kOpening.size();
        const std::string value = get(text.substr(name, closing - name));
        budget -= static_cast<long>(value.size()) + 1;
        out.append(text, copied, opening - copied);
        expand(value, depth + 1, budget, out);
        copied = closing + 1;
    }
    out.append(text, copied);
}

} // namespace

void set(const std::string& name, const std::string& value) {
    table[name] = value;
}

void set(const std::vector<std::string>& texts) {
    for (std::size_t i = 1; i < texts.size(); ++i)
        set(texts[i - 1], texts[i]);
}

std::string get(const std::string& name) {
    const auto stored = table.find(name);
    return stored != table.end() ? stored->second : detectFormulas(name);
}

void erase(const std::string& name) {
    table.erase(name);
}

void clear() {
    table.clear();
}

std::string parse(const std::string& text) {
    std::string out;
    long budget = kMostBytesSubstituted;
    expand(text, 0, budget, out);
    return out;
}

std::string detectFormulas(const std::string& text) {
    const auto formula = splitAtFirst(text, "randint(");
    if (!formula || formula->first.find(')') != kNone)
        return text;
    const auto arguments = splitAtFirst(formula->second, ")");
    std::vector<int> bounds;
    if (arguments)
        split_t(bounds, arguments->first, ',');
    if (bounds.size() < 2)
        return text;

    const long count = static_cast<long>(bounds[1]) - bounds[0] + 1;
    const long drawn = bounds[0] + (count == 0 ? 0 : Random::next() % count);
    return std::string(formula->first) + std::to_string(drawn) + std::string(arguments->second);
}

} // namespace xmlLoader::macros
