#pragma once

#include "scenes/battle/ai/Trigger.h"

/// Reads an AI script; docs/ai.md describes the form. A keyword out of its place, or a line that names nothing, fails
/// an assertion.
class Parser {
public:
    /// Layout macros are expanded first. A missing file has no triggers.
    static Triggers parse_file(const std::string& path);
    /// A last trigger without its "END" is dropped.
    static Triggers parse(const std::string& text);

    static int read_probability(const std::string& line);
    static IntrusivePtr<AiCondition> read_condition(const std::string& line);
    static IntrusivePtr<AiAction> read_action(const std::string& line);

private:
    void readLine(const std::string& line);
    void readHeading(const std::string& heading);
    void describe(const char* prefix, const std::string& line);

    Triggers _triggers;
    IntrusivePtr<Trigger> _current = make_intrusive<Trigger>();
    bool read_conditions = false;
    bool read_actions = false;
};

/// Cuts a line at blanks and "=" into its first word and the rest.
void parse_line(const std::string& line, std::string& name, std::vector<std::string>& arguments);
