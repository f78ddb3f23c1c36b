/*
 * Maps layout keywords to ids and ids to the functions that apply them. The four row tables are
 * merged on first use into one shared `Table`, which `bookProperty` can extend with further
 * keywords. Setting by keyword first tries the id, where the node's own handler precedes the
 * table, and then the node's keyword handler.
 */
#include "toolkit/properties/Properties.h"

#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/nodes/NodeExt.h"
#include "toolkit/properties/PropertyTable.h"

#include <algorithm>
#include <map>

namespace xmlLoader {

namespace {

struct Table {
    Table() {
        for (const auto rows : {nodeProperties(), pictureProperties(), textProperties(), widgetProperties()}) {
            for (const PropertyRow& row : rows) {
                // Points into the constexpr row arrays, which live as long as the program. For a
                // repeated id the last row wins, for a repeated keyword the first.
                byId[row.id] = &row;
                if (!row.keyword.empty())
                    ids.emplace(row.keyword, row.id);
            }
        }
    }

    std::map<std::string, int> ids;
    std::map<int, const PropertyRow*> byId;
};

Table& table() {
    static Table table;
    return table;
}

} // namespace

int strToPropertyType(const std::string& keyword) {
    return table().ids[keyword];
}

std::string propertyTypeToStr(int id) {
    // The map is sorted by keyword, so of several keywords with one id the alphabetically first is
    // returned.
    const auto entry = std::ranges::find_if(table().ids, [id](const auto& booked) { return booked.second == id; });
    return entry != table().ids.end() ? entry->first : std::string();
}

void bookProperty(const std::string& keyword, int id) {
    table().ids.try_emplace(keyword, id);
}

bool setProperty(engine::Node* node, const std::string& keyword, const std::string& value) {
    const int id = strToPropertyType(keyword);
    if (!node || id == kTemplate)
        return false;
    auto* extension = dynamic_cast<NodeExt*>(node);
    // The keyword handler comes last and receives the value as written, with its macros not yet
    // expanded.
    if (setProperty(node, id, value) || (extension && extension->setProperty(keyword, value)))
        return true;
    // A path and a keyword the node has linked may stay unhandled without a report.
    if (id != kPath && !(extension && extension->hasPropertyLink(keyword)))
        layoutDiagnostics::report("the node takes no property", keyword);
    return false;
}

bool setProperty(engine::Node* node, int id, const std::string& value) {
    if (!node)
        return false;
    const std::string expanded = macros::parse(value);
    // The node's own handler may override a table row, and gets the expanded text.
    if (auto* extension = dynamic_cast<NodeExt*>(node); extension && extension->setProperty(id, expanded))
        return true;
    const auto row = table().byId.find(id);
    return row != table().byId.end() && row->second->apply(*node, expanded);
}

} // namespace xmlLoader
