#pragma once

#include "toolkit/nodes/RequiredParts.h"

/// Shows the text as it is, with no keys or macros expanded.
void setTextAt(engine::Node* root, std::string_view path, const std::string& text);
void setImageAt(engine::Node* root, std::string_view path, const std::string& image);

/// Lays a row out again and makes it as wide as its children.
void fitToChildren(engine::Node& row);
/// Sets a text, and fits the row that is its parent.
void setTextInRow(engine::Node* root, std::string_view path, const std::string& text);
