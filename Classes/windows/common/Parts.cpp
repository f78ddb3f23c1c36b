/*
 * Looks up a part by its path below a root and changes its text or picture, which spares the
 * windows the lookup and the cast. setTextInRow also lays the parent out again, for texts whose
 * width moves their neighbours.
 */
#include "windows/common/Parts.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/Text.h"
#include "toolkit/properties/Images.h"
#include "toolkit/properties/Properties.h"

void setTextAt(engine::Node* root, std::string_view path, const std::string& text) {
    partAt<engine::Text>(root, path).setString(text);
}

void setImageAt(engine::Node* root, std::string_view path, const std::string& image) {
    setTexture(&partAt<engine::Sprite>(root, path), image);
}

void fitToChildren(engine::Node& row) {
    xmlLoader::setProperty(&row, xmlLoader::kDoLayout, "auto_size");
}

void setTextInRow(engine::Node* root, std::string_view path, const std::string& text) {
    auto& part = partAt<engine::Text>(root, path);
    part.setString(text);
    // Comes after the text is set, since the new width of the row depends on it.
    fitToChildren(*part.getParent());
}
