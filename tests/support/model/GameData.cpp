/*
 * Fills and empties the shared record store for tests. `loadShippedData` first drops the records
 * that the file does not list and then has the store read the same text, so that pointers to the
 * listed ones survive. `forgetGameData` clears each map outright.
 */
#include "support/model/GameData.h"

#include "base/Installation.h"
#include "model/DataStorage.h"
#include "model/framework/NameList.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace support {

namespace {

/// Also those that the text only refers to: reading it makes them again, blank.
void forgetRecordsNotIn(std::string_view text) {
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    static const std::vector<std::string> maps = zr::split_names(zr::DataStorage::kFieldNames);
    // Advances in step with the store's fields: the comma fold runs left to right, so
    // `kFieldNames` must list the maps in the order in which `with_fields` passes them. Otherwise
    // records would be erased by another map's list.
    auto map = maps.begin();
    // A map without an element in the file gets a null node, in which no key is found, so it is
    // emptied.
    const auto forget = [](auto& records, const pugi::xml_node listed) {
        std::erase_if(records,
                      [&](const auto& entry) { return !listed.find_child_by_attribute("key", entry.first.c_str()); });
    };
    zr::DataStorage::shared().with_fields(
        [&](auto&... records) { (forget(records, root.child(map++->c_str())), ...); });
}

} // namespace

std::string readDataFile(const std::string& name) {
    const std::string path = engine::assetRoots().front() + "quarvel/data/" + name;
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void loadShippedData() {
    const std::string text = readDataFile("data.xml");
    forgetRecordsNotIn(text);
    zr::DataStorage::shared().initialize(text);
}

void forgetGameData() {
    zr::DataStorage::shared().with_fields([](auto&... records) { (records.clear(), ...); });
}

} // namespace support
