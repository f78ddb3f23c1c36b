/*
 * Fills the store of game records from XML and looks records up by type and name. `initialize`
 * clears the loaded flag while it reads, and that flag decides whether `get` creates an unknown
 * record or throws. The explicit instantiations make the lookup available to other sources, since
 * its body is here.
 */
#include "model/DataStorage.h"

#include "core/runtime/Log.h"
#include "model/framework/Definition.h"

#include <tuple>

namespace zr {

ZR_DEFINE_CLASS(DataStorage)

DataStorage::DataStorage() = default;
DataStorage::~DataStorage() = default;

DataStorage& DataStorage::shared() {
    static DataStorage storage;
    return storage;
}

void DataStorage::initialize(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        Log::error("The game data is malformed at byte %td: %s", parsed.offset, parsed.description());
    // Also matters when data is read a second time: new records may again refer to ones that come
    // later.
    _loaded = false;
    deserialize(document.document_element());
    _loaded = true;
}

// Finds the map by its type among the store's fields. `std::get` by type compiles only if exactly
// one map holds this kind of record, so a second map of the same kind would break the build.
template <class Record>
const Record* DataStorage::get(const std::string& name) const {
    using Records = std::map<std::string, Record>;
    const Records& records =
        with_fields([](const auto&... maps) -> const Records& { return std::get<const Records&>(std::tie(maps...)); });
    // The const is cast away because `operator[]` inserts a blank record under a new name. A
    // `std::map` does not move its elements, so the pointer stays good as further records are
    // added.
    return _loaded ? &records.at(name) : &const_cast<Records&>(records)[name];
}

// A new kind of record needs a line here as well as its map, or callers elsewhere fail to link.
template const DataAreaInfo* DataStorage::get(const std::string&) const;
template const DataAbility* DataStorage::get(const std::string&) const;
template const DataAchievement* DataStorage::get(const std::string&) const;
template const DataCardsLadder* DataStorage::get(const std::string&) const;
template const DataChest* DataStorage::get(const std::string&) const;
template const DataResource* DataStorage::get(const std::string&) const;
template const DataTechnology* DataStorage::get(const std::string&) const;
template const DataTechonolyTier* DataStorage::get(const std::string&) const;
template const DataLocale* DataStorage::get(const std::string&) const;
template const DataShopProduct* DataStorage::get(const std::string&) const;
template const DataHeroLadder* DataStorage::get(const std::string&) const;
template const DataParams* DataStorage::get(const std::string&) const;
template const DataBotParameters* DataStorage::get(const std::string&) const;
template const DataUnitsDictionary* DataStorage::get(const std::string&) const;
template const DataRewardLadder* DataStorage::get(const std::string&) const;
template const DataTutorial* DataStorage::get(const std::string&) const;
template const DataUnit* DataStorage::get(const std::string&) const;

// Once the data is loaded, this throws if there is no record under the default name.
const DataParams& game_params() {
    return *DataStorage::shared().get<DataParams>(DataParams::DEFAULT);
}

} // namespace zr
