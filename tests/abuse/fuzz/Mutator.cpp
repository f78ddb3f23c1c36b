/*
 * Makes spoilt variants of good inputs. The constructor gathers the element names, attribute names
 * and values found in the corpus; mutate then applies a few random changes, either to the parsed
 * tree or to the raw bytes. Tree changes draw on the gathered words and on a fixed list of awkward
 * values, so the result stays well-formed enough to be read while its content goes wrong.
 */
#include "abuse/fuzz/Mutator.h"

#include <set>
#include <sstream>

namespace abuse {

namespace {

constexpr const char* kHarmfulValues[] = {
    "",      "0",     "-1",   "1",     "2",    "3",    "4",     "255",        "nan",         "inf",   "-inf", "1e30",
    "-1e30", "1e-40", "true", "empty", "%s%n", "@{x}", "../..", "2147483647", "-2147483648", "32768", "\xff", "##"};
constexpr std::size_t kMostChanges = 3;

std::vector<pugi::xml_node> elementsOf(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node found : document.select_nodes("//*"))
        elements.push_back(found.node());
    return elements;
}

} // namespace

Mutator::Mutator(const Corpus& corpus) {
    // One starting entry in each set means that pick has something to choose from even if the
    // corpus holds no XML. The sets also drop duplicates and fix the order, so equal corpora give
    // equal lists.
    std::set<std::string> elements{"item"}, attributes{"value"}, values{"0"};
    for (const std::string& input : corpus) {
        pugi::xml_document document;
        // The result is ignored because pugixml keeps what it read before an error, and those
        // names are still of use.
        document.load_string(input.c_str());
        for (const pugi::xml_node element : elementsOf(document)) {
            elements.insert(element.name());
            for (const pugi::xml_attribute attribute : element.attributes()) {
                attributes.insert(attribute.name());
                values.insert(attribute.value());
            }
        }
    }
    _elementNames.assign(elements.begin(), elements.end());
    _attributeNames.assign(attributes.begin(), attributes.end());
    _values.assign(values.begin(), values.end());
}

std::string Mutator::mutate(std::string input) {
    pugi::xml_document document;
    // A text that does not parse can only be changed as bytes; one that does parse is now and then
    // treated so as well. Parsing succeeds only with a root element, so changeTree has at least
    // one element to pick.
    const bool asTree = document.load_string(input.c_str()) && !_dice.oneIn(8);
    // Draws 0 to 3 changes, so an input may also come back with its content untouched.
    for (std::size_t left = _dice.below(kMostChanges + 1); left > 0; --left) {
        if (asTree)
            changeTree(document);
        else
            changeBytes(input);
    }
    return asTree ? toText(document) : input;
}

void Mutator::changeTree(pugi::xml_document& document) {
    pugi::xml_node element = _dice.pick(elementsOf(document));
    const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    // An element without attributes gives an empty handle, on which pugixml's set_value and
    // remove_attribute do nothing.
    pugi::xml_attribute attribute = attributes.empty() ? pugi::xml_attribute() : _dice.pick(attributes);
    const std::string value = _dice.oneIn(3) ? _dice.pick(_values) : _dice.pick(kHarmfulValues);
    // The root is neither removed nor repeated: the next change needs an element to pick, and a
    // document has one root. Those draws end in the last branch instead.
    const bool isRoot = element == document.document_element();

    // Draws 0 to 4 are the named changes and 5 to 9 have no name, so at least half of them go to
    // the last branch and overwrite a value.
    enum Change { kRename, kRemove, kRepeat, kAddAttribute, kRemoveAttribute, kKinds = 10 };
    const std::size_t change = _dice.below(kKinds);
    if (change == kRename)
        element.set_name(_dice.pick(_elementNames).c_str());
    else if (change == kRemove && !isRoot)
        element.parent().remove_child(element);
    else if (change == kRepeat && !isRoot)
        element.parent().append_copy(element);
    else if (change == kAddAttribute)
        element.prepend_attribute(_dice.pick(_attributeNames).c_str()) = value.c_str();
    else if (change == kRemoveAttribute)
        element.remove_attribute(attribute);
    else
        attribute.set_value(value.c_str());
}

void Mutator::changeBytes(std::string& bytes) {
    constexpr char kEdges[] = {0, 1, 2, 0x7f, '\x80', '\xff', '<', '"'};
    // The position may equal the size, where the string calls below do not throw: erase does
    // nothing and replace appends. An empty text can therefore grow.
    const std::size_t at = _dice.below(bytes.size() + 1), length = 1 + _dice.below(8);
    const char byte = _dice.oneIn(2) ? _dice.pick(kEdges) : static_cast<char>(_dice.below(256));
    switch (_dice.below(5)) {
    case 0:
        bytes.erase(at, length);
        break;
    case 1:
        // Doubles a slice in place: "abcd" with position 1 and length 2 becomes "abcbcd".
        bytes.insert(at, bytes.substr(at, length));
        break;
    case 2:
        bytes.replace(at, length, length, byte);
        break;
    // Draws 3 and 4 both land here, so overwriting a single byte is twice as likely as each other
    // change.
    default:
        bytes.replace(at, 1, 1, byte);
    }
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace abuse
