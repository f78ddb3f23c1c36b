#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zr {

/// The names and numbers of one enumeration, taken from the text of its declaration.
class EnumerationMembers {
public:
    struct Row {
        std::string name;
        int number;
    };

    explicit EnumerationMembers(std::string_view declaration);

    std::optional<int> number_of(std::string_view name) const;
    /// Empty for a number that is no member.
    const std::string& name_of(int number) const;

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    /// The form of a value that is a whole element: its number, unless that is the first member's.
    void write(const pugi::xml_node& element, int number) const;
    int read(const pugi::xml_node& element) const;

private:
    std::vector<Row> _rows;
};

/// An int that converts from and to a member's name. It compares, orders and switches as that int.
template <class Self>
class Enumeration {
public:
    /// The first member: flags, which spell their numbers out, start at 1 and the others at 0.
    constexpr Enumeration() : _number(Self::kDeclaration.find('=') == std::string_view::npos ? 0 : 1) {}
    constexpr Enumeration(int number) : _number(number) {}
    /// An unknown name gives 0, which is no member of a flags enumeration.
    explicit Enumeration(std::string_view name) : _number(members().number_of(name).value_or(0)) {}

    constexpr operator int() const { return _number; }
    explicit operator std::string() const { return str(); }
    const std::string& str() const { return members().name_of(_number); }

    void serialize(const pugi::xml_node& element) const { members().write(element, _number); }
    void deserialize(const pugi::xml_node& element) { _number = members().read(element); }

    static const EnumerationMembers& members() {
        static const EnumerationMembers table(Self::kDeclaration);
        return table;
    }

protected:
    void assign(std::string_view name) { _number = members().number_of(name).value_or(_number); }

private:
    int _number;
};

/// Declares an enumeration class, as flags (`a = 1, b = 2, c = 4`) or counting (`a, b, c, max`). Assigning an unknown
/// name leaves a value as it was.
#define ZR_ENUMERATION(Name, ...)                                                                                      \
    class Name : public ::zr::Enumeration<Name> {                                                                      \
    public:                                                                                                            \
        enum Member : int { __VA_ARGS__ };                                                                             \
        static constexpr std::string_view kDeclaration = #__VA_ARGS__;                                                 \
        using Enumeration::Enumeration;                                                                                \
        Name& operator=(std::string_view _name) {                                                                      \
            assign(_name);                                                                                             \
            return *this;                                                                                              \
        }                                                                                                              \
    }

} // namespace zr
