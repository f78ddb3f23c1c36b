/*
 * Builds a battle from the XML of an area. `loadArea` sets the side macros, reads the general
 * parameters, then hands each child element to `loadXmlEntity`, which picks a loader by element
 * name and steps into the chosen variant. The loaders fill the shared model with camps, units, map
 * and spawn points, and store positions as macros for scripts. Elements are handled in document
 * order, so a macro must be set before the element that reads it. `onLoadFinished` comes last,
 * when camps and map are in place.
 */
#include "core/runtime/Exception.h"
#include "core/runtime/NameTable.h"
#include "core/runtime/Split.h"
#include "core/runtime/XmlAccessors.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/DefeatConditions.h"
#include "scenes/battle/SideOwner.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "toolkit/layout/xmlLoader.h"

using engine::Vec2;
using Parameter = UnitParametersCache::Parameter;

namespace {

// Passed to the loaders for elements that stand outside a `variants` block.
constexpr int kNoVariant = -1;
// Battle length in seconds for a level that gives no `time`.
constexpr float kDefaultDuration = 180;
// Seconds between two additions of energy.
constexpr float kIncomePeriod = 1;
constexpr float kWayPointDistance = 20;

// The ground that a camp blocks.
constexpr float kCampRadius = 120;
constexpr int kCampCorners = 8;
constexpr float kCampSquash = 0.8f;

// The text goes through the macros first, so a level can name a side by its place, using the
// macros for the left and right side that loadArea sets.
Side readSide(const pugi::xml_node& element) {
    return strTo<Side>(xmlLoader::macros::parse(::get<std::string>(element, "side")));
}

/// AI scripts and tutorials find places on the map through these.
void setPositionMacro(const std::string& name, Vec2 position) {
    // An unnamed place leaves no macro. The name `base` would be stored as `base_pos`.
    if (!name.empty())
        xmlLoader::macros::set(name + "_pos", toStr(position));
}

} // namespace

void BattleController::loadArea(const IntrusivePtr<zr::AreaConfiguration>& configuration) {
    _model->_areaConfiguration = configuration;
    _founder = configuration->master ? Side::player : Side::opponent;
    // These must be set before any entity is read, because readSide resolves side names through
    // them.
    xmlLoader::macros::set("side_left", toStr(strTo<Side>(configuration->left_side)));
    xmlLoader::macros::set("side_right", toStr(strTo<Side>(configuration->right_side)));

    const auto* area = zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(configuration->index));
    const auto document = xmlLoader::loadDoc(area->pathToXml);
    const pugi::xml_node level = document->document_element();
    ASSERT(level);
    loadParams(level);
    // Parameters are already loaded here. These elements are given no variant, and a `variants`
    // element picks its own from the configuration.
    for (const pugi::xml_node& element : level)
        loadXmlEntity(kNoVariant, element);

    _model->_defeatConditions.push_back(std::make_shared<DefeatConditionByCamp>());
    // A training camp has no timer condition, so time alone does not end it.
    if (!_model->isTrainingCamp())
        _model->_defeatConditions.push_back(std::make_shared<DefeatConditionByTimer>());
    // Has to stay last: the offline controller builds paths between the camps here and then parses
    // the AI script that uses them.
    onLoadFinished();
}

void BattleController::loadParams(const pugi::xml_node& level) {
    _model->_background = ::get<std::string>(level, "background");
    _model->_duration = ::get<float>(level, "time", kDefaultDuration);
    for (const Side side : {Side::player, Side::opponent}) {
        // The upgrade is added to the level's rate, separately for each side: 2 per second with an
        // upgrade of 0.5 gives 2.5.
        const float upgrade = ownerOf(side).get_technology_upgraded_parameter(Parameter::energy_increase);
        _model->setEnergyLimit(side, ::get<int>(level, "energy_max"),
                               ::get<float>(level, "energy_per_second") + upgrade);
        _model->changeEnergy(side, ::get<float>(level, "energy"), false);
        _model->changeLeadership(side, ::get<int>(level, "leadership"));
    }
    xmlLoader::macros::set("player_side_color", colorOf(Side::player));

    _energyTimer.setFrequence(kIncomePeriod);
    _energyTimer.addTrigger(kIncomePeriod, [this] {
        increaseEnergy(Side::player);
        increaseEnergy(Side::opponent);
    });
}

void BattleController::loadXmlEntity(int variant, const pugi::xml_node& element) {
    using Loader = void (BattleController::*)(int, const pugi::xml_node&);
    // A new kind of level element needs an entry here, or loading it ends in the assert below.
    // Calling through a pointer to a virtual method still selects the override of a subclass.
    static constexpr Named<Loader> kLoaders[] = {
        {"camps", &BattleController::loadCamps}, {"units", &BattleController::loadUnits},
        {"map", &BattleController::loadMap},     {"spamers", &BattleController::loadSpamers},
        {"ai", &BattleController::loadAi},       {"visual", &BattleController::loadVisual},
    };
    const std::string_view name = element.name();
    // Handled apart from the table, since it contains further entities. They come back through
    // this method with the variant's number.
    if (name == "variants")
        loadVariants(element);
    else if (const auto loader = valueNamed(kLoaders, name))
        (this->**loader)(variant, element);
    else
        ASSERT(0);
}

void BattleController::loadVariants(const pugi::xml_node& element) {
    const std::vector<pugi::xml_node> variants(element.begin(), element.end());
    // An empty block is allowed and loads nothing. Without this exit, `at` would throw even for
    // variant 0.
    if (variants.empty())
        return;
    const int chosen = _model->_areaConfiguration->variant;
    // Variants are counted from 0 in document order, so 1 takes the second child. A number past
    // the end throws std::out_of_range, and the other variants are not read.
    for (const pugi::xml_node& child : variants.at(chosen))
        loadXmlEntity(chosen, child);
}

void BattleController::loadCamps(int, const pugi::xml_node& element) {
    for (const pugi::xml_node& camp : element)
        loadCamp(camp);
}

void BattleController::loadCamp(const pugi::xml_node& element) {
    const Side side = readSide(element);
    const Vec2 position = ::get<Vec2>(element, "pos");
    const auto camp = engine::make<Camp>();
    // The Camp is made beforehand and passed in, so the general unit creation works on this object
    // rather than on a plain unit.
    createUnit("camp", position, side, false, nullptr, camp.get());
    _model->addCamp(camp);
    addMapBlockingPolygon(position, kCampRadius, kCampCorners, 1, kCampSquash);

    ASSERT(camp->getComponentHealth());
    // A health of 0 or none keeps the value that createUnit gave. Otherwise both the default and
    // the current health are replaced, so the camp starts undamaged.
    if (const float health = ::get<float>(element, "health"); health > 0) {
        camp->getComponentHealth()->setDefaultHealth(health);
        camp->getComponentHealth()->setCurrentHealth(health);
    }
    setPositionMacro(xmlLoader::macros::parse(::get<std::string>(element, "macros")), position);
    for (const pugi::xml_node& slot : element.child("turret_slots"))
        loadTurretSlot(camp.get(), slot);
    // `hero_position` is an offset from the camp: a camp at (500, 300) with an offset of (100,
    // -50) puts the hero at (600, 250).
    if (!_model->isTrainingCamp())
        placeHero(side, position + ::get<Vec2>(element, "hero_position"));
}

void BattleController::loadTurretSlot(Camp* camp, const pugi::xml_node& element) {
    const Side side = camp->getSide();
    TurretSlotView* slot = createTurretSlot(element.name(), camp, ::get<Vec2>(element, "pos"), side == Side::player);
    if (const auto name = ::get<std::string>(element, "name"); !name.empty())
        slot->setName(name);
    slot->setSide(side);
    camp->addTurretSlot(slot);
    // The children are turrets that already stand in the slot. They take their place from the slot
    // and their side from its camp, so neither is read from the element.
    for (const pugi::xml_node& turret : element)
        slot->setUnit(placeBuilt(::get<std::string>(turret, "name"), slot->getPosition(), side));
}

void BattleController::placeHero(Side side, Vec2 position) {
    const int squadId = createSquad(selectedHero(side)->name, position, side);
    HeroInfo& hero = _model->_heroes[side];
    hero.setUnit(_model->getUnitFromSquad(squadId));
    // The delay is the general value plus the side's own parameter: 30 with a parameter of -5
    // gives 25. The requests to land a hero compare the waiting time with this sum.
    hero.resurrectionDelay = zr::game_params().hero_death_colldowm +
                             UnitParametersCache::shared().get(side, Parameter::hero_ressurection_delay);
}

Unit* BattleController::placeBuilt(const std::string& name, Vec2 position, Side side) {
    Unit* unit = createUnit(name, position, side);
    // Units without a construction component are returned as they are. The others are finished at
    // once, so nothing placed by the level begins as a building site.
    if (const auto& construction = unit->getComponentConstruction())
        construction->instantBuild();
    return unit;
}

void BattleController::loadUnits(int, const pugi::xml_node& element) {
    for (const pugi::xml_node& unit : element) {
        const auto name = ::get<std::string>(unit, "name");
        const Vec2 position = ::get<Vec2>(unit, "pos");
        const zr::UnitKind kind = unitRecord(name)->kind;
        // Squads and kind `other` are created as squads, turrets and buildings as finished single
        // units. Another kind creates nothing, yet its position macro is still set.
        if (kind == zr::UnitKind::squad || kind == zr::UnitKind::other)
            createSquad(name, position, readSide(unit));
        else if (kind == zr::UnitKind::turret || kind == zr::UnitKind::building)
            placeBuilt(name, position, readSide(unit));
        setPositionMacro(::get<std::string>(unit, "macros"), position);
    }
}

void BattleController::loadMap(int, const pugi::xml_node& element) {
    pathfinder::Map& map = _model->_map;
    // Without a size the map keeps the dimensions it has.
    if (element.attribute("size")) {
        const Vec2 size = ::get<Vec2>(element, "size");
        map.setWidth(size.x);
        map.setHeight(size.y);
    }
    for (const pugi::xml_node& block : element.child("blocks")) {
        pathfinder::Map::Polygon polygon;
        split_t(polygon.points, block.child_value());
        map.addPoligon(polygon);
    }
    // Way points are derived from the block polygons and the graph from the way points, so both
    // steps must follow the loop, in this order.
    map.detectWayPoints(kWayPointDistance);
    map.buildGraph();
}

void BattleController::loadSpamers(int, const pugi::xml_node& element) {
    SpamersInfo& spamers = _model->_spamers;
    spamers.frequence = ::get<float>(element, "frequence");
    spamers.unit = ::get<std::string>(element, "unit");
    for (const pugi::xml_node& point : element)
        spamers.positions.push_back(::get<Vec2>(point, "pos"));
    // Old triggers are removed before the new one is added, so that spawning does not run twice.
    // The positions above are appended instead, and a second element would extend them.
    _spamersTimer.clear();
    _spamersTimer.setFrequence(spamers.frequence);
    _spamersTimer.addTrigger(spamers.frequence, [this] { requestCreateSpamers(); });
}

void BattleController::loadVisual(int, const pugi::xml_node& element) {
    // Each child's own tag name becomes the macro name, so the values reach only what is read
    // afterwards.
    for (const pugi::xml_node& macro : element)
        xmlLoader::macros::set(macro.name(), ::get<std::string>(macro, "value"));
}

// Gives both sides an entry for each ability in the storage. commandCreateAbility looks them up
// with `at`, which throws for a missing name.
void BattleController::onLoadFinished() {
    for (const auto& [name, ability] : zr::DataStorage::shared().abilities) {
        for (const Side side : {Side::player, Side::opponent})
            _model->_abilities[side][name] = {.cooldown = ability.cooldown};
    }
}
