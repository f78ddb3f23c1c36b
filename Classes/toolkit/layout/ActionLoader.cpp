/*
 * Builds actions from bracketed text. load_action settles a random choice, strips white space,
 * expands macros and looks up the word before the first bracket in a table. Parameters splits the
 * rest at its outer commas, and the table's builder reads numbers from it or calls load_action
 * again for the actions inside. A text that yields no action is reported and gives an empty
 * pointer.
 */
#include "toolkit/layout/ActionLoader.h"

#include "core/runtime/NameTable.h"
#include "core/runtime/Random.h"
#include "core/runtime/Split.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Tweens.h"
#include "toolkit/actions/SwitchActions.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Documents.h"
#include "toolkit/layout/FrameLists.h"
#include "toolkit/layout/Macros.h"

namespace xmlLoader {

using namespace engine;

namespace {

// Counted inside the outermost brackets. A text that goes deeper is refused before any of its
// inner actions is built, which bounds the recursion.
constexpr int kDeepestNesting = 32;

/// What stands between an action's brackets. A parameter that is missing reads as an empty one.
class Parameters {
public:
    /// `text` begins after the opening bracket.
    explicit Parameters(std::string_view text) {
        // Only a comma at depth 0 separates, so "DelayTime[1],FadeOut[0.3]]" gives "DelayTime[1]"
        // and "FadeOut[0.3]". The last bracket takes the depth to -1 and ends the loop, and
        // whatever follows it is ignored.
        int depth = 0;
        for (const char c : text) {
            depth += (c == '[') - (c == ']');
            if (depth < 0)
                break;
            _tooDeep |= depth > kDeepestNesting;
            if (c == ',' && depth == 0)
                _texts.emplace_back();
            else
                _texts.back() += c;
        }
    }

    bool isTooDeep() const { return _tooDeep; }
    std::string text(std::size_t index) const { return index < _texts.size() ? _texts[index] : ""; }
    float duration() const { return number(0); }
    float number(std::size_t index) const { return strToFloat(text(index)); }
    int integer(std::size_t index) const { return strToInt(text(index)); }
    // The cast wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
    std::uint8_t byte(std::size_t index) const { return static_cast<std::uint8_t>(integer(index)); }
    // Signed, since a relative tint may also lower a colour channel.
    std::int16_t signed16(std::size_t index) const { return static_cast<std::int16_t>(integer(index)); }
    // Index 0 is the duration, so MoveTo[1,20,30] takes 1 second and gives (20, 30).
    Vec2 pair() const { return {number(1), number(2)}; }
    // Goes through the whole loader, so the inner text gets its own random choice and macro pass.
    ActionPtr inner() const { return load_action(text(0)); }

    std::vector<ActionPtr> actions() const {
        std::vector<ActionPtr> members;
        // A member that fails to load keeps its place as a null pointer.
        for (const std::string& member : _texts)
            members.push_back(load_action(member));
        return members;
    }

private:
    // Starts with one empty text, because the constructor appends to the last one. Empty brackets
    // therefore count as one empty parameter.
    std::vector<std::string> _texts{""};
    bool _tooDeep = false;
};

using P = const Parameters&;

// Each builder fixes what its positions mean. Wrappers such as Repeat and the eases take the inner
// action at 0 and their own numbers from 1 on: EaseIn[MoveTo[1,0,50],2] has the rate 2. Animate
// takes the duration at 0 and a frame list at 1, whose own brackets keep its commas from splitting
// it. The lambdas capture nothing, so they fit into plain function pointers.
constexpr Named<ActionPtr (*)(P)> kActions[] = {
    {"Sequence", [](P p) { return sequence(p.actions()); }},
    {"Spawn", [](P p) { return spawn(p.actions()); }},
    {"DelayTime", [](P p) { return delay(p.duration()); }},
    {"ScaleTo", [](P p) { return scaleTo(p.duration(), p.pair()); }},
    {"ScaleBy", [](P p) { return scaleBy(p.duration(), p.pair()); }},
    {"SkewTo", [](P p) { return skewTo(p.duration(), p.pair()); }},
    {"SkewBy", [](P p) { return skewBy(p.duration(), p.pair()); }},
    {"MoveTo", [](P p) { return moveTo(p.duration(), p.pair()); }},
    {"MoveBy", [](P p) { return moveBy(p.duration(), p.pair()); }},
    {"RotateTo", [](P p) { return rotateTo(p.duration(), p.number(1)); }},
    {"RotateBy", [](P p) { return rotateBy(p.duration(), p.number(1)); }},
    {"JumpTo", [](P p) { return jumpTo(p.duration(), p.pair(), p.number(3), p.integer(4)); }},
    {"JumpBy", [](P p) { return jumpBy(p.duration(), p.pair(), p.number(3), p.integer(4)); }},
    {"Blink", [](P p) { return blink(p.duration(), p.integer(1)); }},
    {"FadeTo", [](P p) { return fadeTo(p.duration(), p.byte(1)); }},
    {"FadeIn", [](P p) { return fadeIn(p.duration()); }},
    {"FadeOut", [](P p) { return fadeOut(p.duration()); }},
    {"TintTo",
     [](P p) {
         return tintTo(p.duration(), {p.byte(1), p.byte(2), p.byte(3)});
     }},
    {"TintBy", [](P p) { return tintBy(p.duration(), p.signed16(1), p.signed16(2), p.signed16(3)); }},
    {"RepeatForever", [](P p) { return repeatForever(p.inner()); }},
    {"Repeat", [](P p) { return repeat(p.inner(), p.integer(1)); }},
    {"EaseIn", [](P p) { return ease(p.inner(), curves::powerIn(p.number(1))); }},
    {"EaseOut", [](P p) { return ease(p.inner(), curves::powerOut(p.number(1))); }},
    {"EaseInOut", [](P p) { return ease(p.inner(), curves::inOut(curves::powerIn(p.number(1)))); }},
    {"BounceIn", [](P p) { return ease(p.inner(), curves::bounceIn); }},
    {"BounceOut", [](P p) { return ease(p.inner(), curves::out(curves::bounceIn)); }},
    {"BounceInOut", [](P p) { return ease(p.inner(), curves::inOut(curves::bounceIn)); }},
    {"BackIn", [](P p) { return ease(p.inner(), curves::backIn); }},
    {"BackOut", [](P p) { return ease(p.inner(), curves::out(curves::backIn)); }},
    {"BackInOut", [](P p) { return ease(p.inner(), curves::inOut(curves::backIn)); }},
    {"SineIn", [](P p) { return ease(p.inner(), curves::sineIn); }},
    {"SineOut", [](P p) { return ease(p.inner(), curves::out(curves::sineIn)); }},
    {"SineInOut", [](P p) { return ease(p.inner(), curves::inOut(curves::sineIn)); }},
    {"Animate", [](P p) { return animate(animationOf(p.text(1), p.duration())); }},
    {"Bezier", [](P p) { return ease(p.inner(), curves::bezier(p.number(1), p.number(2), p.number(3), p.number(4))); }},
    {"RemoveSelf", [](P) { return removeSelf(); }},
    {"Show", [](P) { return show(); }},
    {"Hide", [](P) { return hide(); }},
    {"Enable", [](P) { return ActionEnable::create(); }},
    {"Disable", [](P) { return ActionDisable::create(); }},
};

/// Replaces the first "@(a/b/c)" by one of its options.
std::string withRandomChoice(const std::string& text) {
    // "MoveBy[1,@(10/20/30),0]" may become "MoveBy[1,20,0]". One call settles one group, and a
    // group in a later inner action gets its turn when that action is loaded.
    const auto opened = splitAtFirst(text, "@(");
    const auto group = opened ? splitAtFirst(opened->second, ")") : std::nullopt;
    // Without the closing bracket the text stays as it is.
    if (!group)
        return text;
    const std::vector<std::string> options = split(group->first, '/');
    // With no options the remainder would divide by zero.
    const std::string chosen = options.empty() ? "" : options[Random::next() % options.size()];
    return std::string(opened->first) + chosen + std::string(group->second);
}

} // namespace

ActionPtr load_action(const std::string& description) {
    // The choice comes before the macros, so an option may itself contain one. It is made once per
    // load and not again when the action runs.
    std::string text = withRandomChoice(description);
    // Lets a description run over several lines, but also removes spaces within file names.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    text = macros::parse(text);

    // The brackets are required even without parameters: "RemoveSelf[]" is an action, "RemoveSelf"
    // is not.
    const auto parts = splitAtFirst(text, "[");
    const auto build = parts ? valueNamed(kActions, parts->first) : std::nullopt;
    const Parameters parameters(parts ? parts->second : "");
    ActionPtr action = build && !parameters.isTooDeep() ? (*build)(parameters) : nullptr;
    if (!action)
        layoutDiagnostics::report("no action in", text);
    return action;
}

ActionPtr load_action(pugi::xml_node element) {
    // A missing attribute reads as an empty text, which gives no action and a report.
    return load_action(std::string(element.attribute("value").value()));
}

ActionPtr load_action_from_file(const std::string& path) {
    // Must stay open during the load, so that reports name this file.
    const OpenLayout layout(path);
    return load_action(layout.root());
}

} // namespace xmlLoader
