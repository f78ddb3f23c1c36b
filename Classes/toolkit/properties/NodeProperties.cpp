/*
 * Supplies the rows for general layout keywords: place, scale, size, colour, actions, shader and
 * alignment within the parent. A row's function receives text whose macros `setProperty` has
 * already expanded, converts it and calls the node. Its answer steers the lookup: true ends it,
 * false lets a keyword reach the node's own handler. Plain setters go through the `sets` template;
 * the others need a function because they depend on the node's type or present state.
 */
#include "core/device/NodeHelpers.h"
#include "core/runtime/ParamCollection.h"
#include "engine/app/Director.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/properties/PropertyTable.h"
#include "toolkit/resources/CustomShadersCache.h"
#include "toolkit/widgets/LayerBlur.h"

#include <span>

namespace xmlLoader {

using namespace engine;

namespace {

// Leaves the node as it is but counts as handled, so no "takes no property" report follows.
bool takes(Node&, Value) {
    return true;
}
// Passes the keyword on: after this answer `setProperty` offers it to a `NodeExt` node's own
// handler.
bool declines(Node&, Value) {
    return false;
}

/// A text keeps breaking at the same width on the screen.
bool setScale(Node& node, Value value) {
    // Must be read before the scale changes, as the label's new width is worked out from old and
    // new scale. A text 200 wide at scale 1 that goes to 0.5 gets 1 * 200 / 0.5 = 400, which is
    // again 200 on the screen.
    const float before = node.getScale().x;
    // An 'x' separates two factors, one for each axis; without it the value is a single number.
    if (value.find('x') != std::string::npos)
        node.setScale(strToPoint(value));
    else
        node.setScale(strToFloat(value));

    const float after = node.getScale().x;
    const auto keepWidth = [&](Label& label) { label.setWidth(before * label.getDimensions().width / after); };
    // A zero scale on either side leaves the width alone: a zero `after` would divide by zero, a
    // zero `before` would wipe the width out.
    if (before != 0 && after != 0 && !when<Label>(node, keepWidth))
        when<Text>(node, [&](Text& text) { keepWidth(text.label()); });
    return true;
}

bool setSize(Node& node, Value value) {
    // Only a sprite has an original size to return to; other nodes keep their size, yet the
    // keyword counts as taken.
    if (value == "auto")
        return on<Sprite>(node, [](Sprite& sprite) { sprite.setContentSize(sprite.getOriginalSize()); });
    node.setContentSize(strToSize(value));
    return true;
}

template <void (Node::*setter)(bool)>
bool setCascade(Node& node, Value value) {
    (node.*setter)(strToBool(value));
    // A scroll view hands the same flag to its inner container; for other nodes the call above is
    // all that happens.
    return on<ScrollView>(node, [&](ScrollView& view) { (view.innerContainer().*setter)(strToBool(value)); });
}

bool runAction(Node& node, Value value) {
    // An empty value starts nothing and still counts as taken.
    if (!value.empty())
        node.runAction(load_action(value));
    return true;
}

bool setShaderProgram(Node& node, Value name) {
    // A null program stands for the default one. A name that the cache does not know leaves the
    // present program in place.
    if (name == "default")
        node.setProgram(nullptr);
    else if (name == "grayscale")
        node.setProgram(Director::shared().renderer().builtInProgram(name));
    else if (const auto program = CustomShadersCache::shared().program(name))
        node.setProgram(program.get());
    return true;
}

/// One axis of "makeup".
struct Axis {
    const char *low, *high, *length, *center;

    // Applies the rules in rising priority: edges, then length, then centre. What no rule touches
    // keeps the value the caller passed in.
    void place(const ParamCollection& rules, float parent, float& size, float& anchor, float& position) const {
        if (rules.isExist(low) || rules.isExist(high)) {
            position = rules.get<float>(low);
            // In a parent 400 wide, left 10 and right 30 give position 10 and size 400 - (10 + 30)
            // = 360.
            size = parent - (position + rules.get<float>(high));
            anchor = 0;
        }
        if (rules.isExist(length))
            size = rules.get<float>(length);
        // Overrides the position and anchor that the edges gave but keeps the size: in a parent
        // 400 wide, an offset of 20 puts the node's middle at 220.
        if (rules.isExist(center)) {
            position = parent / 2 + rules.get<float>(center);
            anchor = 0.5f;
        }
    }
};

bool makeUp(Node& node, Value value) {
    if (!getParent())
        return true;
    const ParamCollection rules(value);
    const Size parent = getParent()->getContentSize();
    // Starting from the node's present values lets an axis without rules come out unchanged.
    Size size = node.getContentSize();
    Vec2 anchor = node.getAnchor();
    Vec2 position = node.getPosition();
    Axis{"left", "right", "width", "center_h"}.place(rules, parent.width, size.width, anchor.x, position.x);
    Axis{"bottom", "top", "height", "center_v"}.place(rules, parent.height, size.height, anchor.y, position.y);
    // Merely placing a text must not freeze its area at the size of its present string.
    if (size != node.getContentSize())
        node.setContentSize(size);
    node.setAnchor(anchor);
    node.setPosition(position);
    return true;
}

// Row order does not matter, but an id must not recur in another table, since the later row would
// replace this one in `Table::byId`. "name" and "id" both write the node's name, so the one set
// last wins.
constexpr PropertyRow kRows[] = {
    {kType, "type", takes},
    {kPos, "pos", sets<&Node::setPosition>},
    {kX, "x", sets<&Node::setPositionX>},
    {kY, "y", sets<&Node::setPositionY>},
    {kScale, "scale", setScale},
    {kRotation, "rotation", sets<&Node::setRotation>},
    {kStrech, "strech", [](Node& n, Value v) { return strechNode(&n, strToStrech(v)), true; }},
    {kSize, "size", setSize},
    {kSkew, "skew", sets<&Node::setSkew>},
    {kVisible, "visible", sets<&Node::setVisible>},
    {kZ, "z", sets<&Node::setLocalZOrder>},
    {kGlobalZOrder, "globalzorder",
     [](Node& n, Value v) { return n.setGlobalZOrder(static_cast<float>(strToInt(v))), true; }},
    {kCenter, "center", sets<&Node::setAnchor>},
    {kTag, "tag", sets<&Node::setTag>},
    {kCascadeColor, "cascadecolor", setCascade<&Node::setCascadeColor>},
    {kCascadeOpacity, "cascadeopacity", setCascade<&Node::setCascadeOpacity>},
    {kName, "name", sets<&Node::setName>},
    {kId, "id", sets<&Node::setName>},
    {kOpacity, "opacity", [](Node& n, Value v) { return n.setOpacity(static_cast<std::uint8_t>(strToInt(v))), true; }},
    {kColor, "color", sets<&Node::setColor>},
    {kAnimation, "animation", runAction},
    {kAction, "action", runAction},
    {kUseBlur, "useblur", sets<&LayerBlur::setIsUseBlur>},
    {kShaderProgram, "shaderprogram", setShaderProgram},
    {kMakeup, "makeup", makeUp},
    {kProgressImage, "progressimage", takes},
    {kHotLocalisation, "hotlocalisation", takes},
    {kPath, "path", declines},
    {kTemplate, "template", declines},
    {kDuration, "duration", declines},
};

} // namespace

std::span<const PropertyRow> nodeProperties() {
    return kRows;
}

} // namespace xmlLoader
