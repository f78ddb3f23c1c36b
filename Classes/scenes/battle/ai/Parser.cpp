/*
 * Reads the AI's script text into triggers. The text has its macros expanded, is cut into trimmed
 * lines and goes line by line through readLine(), which keeps two flags for the section it is in.
 * A heading names the current trigger, WHEN: opens its conditions, DO: its actions, and END stores
 * it. Lines inside a section are split into a name and arguments, from which AiFactory builds the
 * object.
 */
#include "scenes/battle/ai/Parser.h"

#include "core/device/FileSystemUtils.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Split.h"
#include "scenes/battle/ai/AiFactory.h"
#include "toolkit/layout/Macros.h"

namespace {

constexpr std::string_view kWhen = "WHEN:";
constexpr const char* kBlanks = " \t\r\n\v\f";

} // namespace

Triggers Parser::parse_file(const std::string& path) {
    return parse(xmlLoader::macros::parse(FileSystemUtils::getStringFromFile(path)));
}

// Lines of blanks alone are skipped. A trigger is returned only once its END has been read.
Triggers Parser::parse(const std::string& text) {
    Parser parser;
    for (const std::string& line : split(text, '\n')) {
        if (const std::size_t first = line.find_first_not_of(kBlanks); first != std::string::npos)
            parser.readLine(line.substr(first, line.find_last_not_of(kBlanks) + 1 - first));
    }
    return parser._triggers;
}

// Headings are recognised before anything else, even inside a section. The assertions enforce the
// order WHEN:, DO:, END, and plain text outside both sections is ignored.
void Parser::readLine(const std::string& line) {
    if (line.starts_with('#') || line.starts_with('%')) {
        readHeading(line.substr(1));
    } else if (line.starts_with(kWhen)) {
        ASSERT(read_conditions == false);
        ASSERT(read_actions == false);
        _current->setProbability(read_probability(line));
        read_conditions = true;
    } else if (line.starts_with("DO:")) {
        ASSERT(read_conditions == true);
        read_conditions = false;
        read_actions = true;
    } else if (line.starts_with("END")) {
        ASSERT(read_conditions == false);
        ASSERT(read_actions == true);
        // Stores the finished trigger and puts a new one in its place, so the next starts without
        // its conditions or actions.
        _triggers.push_back(std::exchange(_current, make_intrusive<Trigger>()));
        read_actions = false;
    } else if (read_conditions) {
        describe("\n  when: ", line);
        _current->addCondition(read_condition(line));
    } else if (read_actions) {
        describe("\n    do: ", line);
        _current->addAiAction(read_action(line));
    }
}

// The name keeps the whole heading: "rush index:3" sets the index to 3 and stays in the name as
// written.
void Parser::readHeading(const std::string& heading) {
    _current->setName(heading);
    if (const auto index = splitAtFirst(heading, "index:"))
        _current->setIndex(strTo<int>(index->second));
}

void Parser::describe(const char* prefix, const std::string& line) {
    _current->setDescription(_current->getDescription() + prefix + line);
}

// "WHEN:40%" gives 40; without a percent sign the chance is 100.
int Parser::read_probability(const std::string& line) {
    const auto chance = splitAtFirst(std::string_view(line).substr(kWhen.size()), "%");
    return chance ? strTo<int>(chance->first) : 100;
}

IntrusivePtr<AiCondition> Parser::read_condition(const std::string& line) {
    std::string name;
    AiFactory::Arguments arguments;
    parse_line(line, name, arguments);
    return AiFactory::shared().build_condition(name, arguments);
}

IntrusivePtr<AiAction> Parser::read_action(const std::string& line) {
    std::string name;
    AiFactory::Arguments arguments;
    parse_line(line, name, arguments);
    auto action = AiFactory::shared().build_action(name, arguments);
    // The factory returns nothing for an unknown action, so a misspelt name stops here.
    ASSERT(action);
    return action;
}

// "has unit=any count=2" becomes the name "has" and the arguments unit, any, count, 2. Empty
// pieces, such as those from doubled spaces, are removed, so each key needs a value to keep the
// pairs aligned. If nothing is left, the name stays untouched.
void parse_line(const std::string& line, std::string& name, std::vector<std::string>& arguments) {
    for (const std::string& word : split(line, ' '))
        split_t(arguments, word, '=');
    remove(arguments, "");
    if (arguments.empty())
        return;
    name = arguments.front();
    arguments.erase(arguments.begin());
}
