#pragma once

#include "abuse/Effort.h"

#include <pugixml.hpp>

#include <string>

namespace abuse {

using Corpus = std::vector<std::string>;

/// Spoils good inputs. XML is mostly changed as a tree, so that the result gets past the parser and into the rules.
class Mutator {
public:
    explicit Mutator(const Corpus& corpus);

    std::string mutate(std::string input);

private:
    void changeTree(pugi::xml_document& document);
    void changeBytes(std::string& bytes);

    Dice _dice;
    /// What the corpus holds, and some values that tend to hurt.
    std::vector<std::string> _elementNames, _attributeNames, _values;
};

std::string toText(const pugi::xml_document& document);

} // namespace abuse
