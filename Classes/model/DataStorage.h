#pragma once

#include "model/abilities/DataAbility.h"
#include "model/achievements/DataAchievement.h"
#include "model/areas/DataAreaInfo.h"
#include "model/cards/DataCardsLadder.h"
#include "model/cards/DataHeroLadder.h"
#include "model/chests/DataChest.h"
#include "model/general/DataBotParameters.h"
#include "model/general/DataLocale.h"
#include "model/general/DataParams.h"
#include "model/resources/DataResource.h"
#include "model/rewards/DataRewardLadder.h"
#include "model/shop/DataShopProduct.h"
#include "model/technologies/DataTechnology.h"
#include "model/technologies/DataTechonolyTier.h"
#include "model/tutorial/DataTutorial.h"
#include "model/units/DataUnit.h"
#include "model/units/DataUnitsDictionary.h"

#include <string_view>

namespace zr {

/// Every record of the game data, by name. Records are never removed, so a pointer to one lasts as long as the process.
class DataStorage : public Object {
public:
    std::map<std::string, DataAreaInfo> area_infoes;
    std::map<std::string, DataAbility> abilities;
    std::map<std::string, DataAchievement> achievements;
    std::map<std::string, DataCardsLadder> cards_ladders;
    std::map<std::string, DataChest> chests;
    std::map<std::string, DataResource> resources;
    std::map<std::string, DataTechnology> technologies;
    std::map<std::string, DataTechonolyTier> techonoly_tiers;
    std::map<std::string, DataLocale> locales;
    std::map<std::string, DataShopProduct> shop_products;
    std::map<std::string, DataHeroLadder> hero_ladders;
    std::map<std::string, DataParams> paramses;
    std::map<std::string, DataBotParameters> bot_parameterses;
    std::map<std::string, DataUnitsDictionary> units_dictionaries;
    std::map<std::string, DataRewardLadder> reward_ladders;
    std::map<std::string, DataTutorial> tutorials;
    std::map<std::string, DataUnit> units;

    DataStorage();
    ~DataStorage() override;

    static DataStorage& shared();

    /// Reads the text of data/data.xml, overwriting in place the records that exist. Of a malformed text it reads what
    /// comes before the fault and logs the fault; the store counts as loaded either way.
    void initialize(std::string_view text);

    /// Throws std::out_of_range for an unknown name. While loading it makes a blank record instead, which the file's
    /// own entry fills later: so a record may refer to one that follows it.
    template <class Record>
    const Record* get(const std::string& name) const;

    ZR_CLASS(DataStorage, Object, area_infoes, abilities, achievements, cards_ladders, chests, resources, technologies,
             techonoly_tiers, locales, shop_products, hero_ladders, paramses, bot_parameterses, units_dictionaries,
             reward_ladders, tutorials, units);

private:
    bool _loaded = false;
};

/// The record of global parameters.
const DataParams& game_params();

} // namespace zr
