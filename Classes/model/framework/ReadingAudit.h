#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zr {

/// Reading forgives every mistake in silence. While an audit lives, the readers of its thread tell it what they
/// forgave.
class ReadingAudit {
public:
    struct Finding {
        /// Of the element, in bytes from the start of the parsed text.
        std::ptrdiff_t offset;
        std::string problem;
    };

    ReadingAudit();
    ReadingAudit(const ReadingAudit&) = delete;
    ReadingAudit& operator=(const ReadingAudit&) = delete;
    ~ReadingAudit();

    const std::vector<Finding>& findings() const { return _findings; }

    static bool is_active();
    static void note(const pugi::xml_node& element, const std::string& problem);
    /// Notes each attribute and child that the two lists do not name, or that stands twice.
    static void note_strays(const pugi::xml_node& element, const std::vector<std::string>& attributes,
                            const std::vector<std::string>& children);

private:
    ReadingAudit* _outer;
    std::vector<Finding> _findings;
};

} // namespace zr
