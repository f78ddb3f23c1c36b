/*
 * Loads game data into the shared store and collects the problems found there and in the language
 * files as lines that name their place. The steps run in a fixed order, because the checks of
 * names, rules and texts all read the store that load() fills. Each step appends to the same list,
 * so the lines come out in the order of the steps.
 */
#include "ContentCheck.h"

#include "model/DataStorage.h"
#include "model/framework/NameList.h"
#include "model/framework/ReadingAudit.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace content {

namespace {

using Texts = std::map<std::string, std::string>;

/// The records that the code asks for by name.
const std::multimap<std::string, std::string> kRequiredRecords = {
    {"abilities", "empty, ability_mine, ability_dynamite, ability_turret, ability_desant, ability_airstrike"},
    {"abilities", "ability_helicopter"},
    {"area_infoes", "0, 1"},
    {"cards_ladders", "default"},
    {"chests", "empty, free"},
    {"hero_ladders", "default"},
    {"locales", "unit_level_0, unit_level, invite_text"},
    {"paramses", "default"},
    {"resources", "gems, gold, gear, gear_1, gear_2, gear_3"},
    {"reward_ladders", "on_victory, on_defeat"},
    {"shop_products", "chest_free_ads"},
    {"techonoly_tiers", "tier_1, tier_2, tier_3, tier_4"},
    {"tutorials", "default, chests, trainer_camp"},
    {"units", "camp, hero_commander, hero_elizabeth, hero_gregory, soldier_gunner, soldier_melee"},
    {"units_dictionaries", "default"},
};

std::string placeOf(const std::string& file, const std::string& text, std::ptrdiff_t offset) {
    return file + ':' + std::to_string(1 + std::count(text.begin(), text.begin() + offset, '\n')) + ": ";
}

// Records a syntax error with its line and returns false; the document may then hold only the part
// read before the error.
bool parse(pugi::xml_document& document, const std::string& file, const std::string& text, Problems& problems) {
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result)
        problems.push_back(placeOf(file, text, result.offset) + result.description());
    return result;
}

// The text is parsed here only to find syntax errors, so malformed data never reaches the store.
// After such an error the store stays as it was, and the later steps still run on it.
void load(const std::string& data, Problems& problems) {
    pugi::xml_document document;
    if (!parse(document, "data.xml", data, problems))
        return;
    // Must exist before the store reads the data, since its findings are about that reading.
    const zr::ReadingAudit audit;
    zr::DataStorage::shared().initialize(data);
    for (const auto& [offset, problem] : audit.findings())
        problems.push_back(placeOf("data.xml", data, offset) + problem);
}

/// False when a required record is missing.
template <class Record>
bool checkNames(const std::string& map, const std::map<std::string, Record>& records, Problems& problems) {
    for (const auto& [key, record] : records) {
        // A unit without skills refers to the text with no name.
        if (key.empty() && map == "locales")
            continue;
        const Subject subject(problems, map, key);
        // The name is compared only when there is one, so an undefined record gives one line and
        // not two.
        if (subject.require(!record.name.empty(), "is referred to but not defined"))
            subject.require(record.name == key, "is named '" + record.name + "'");
    }
    bool complete = true;
    // A map may have several rows, as "abilities" has, and all of them count.
    for (auto [row, end] = kRequiredRecords.equal_range(map); row != end; ++row) {
        // The operator &= does not short-circuit, so every missing name is reported and not just
        // the first.
        for (const std::string& key : zr::split_names(row->second))
            complete &= Subject(problems, map, key).require(records.contains(key), "is missing");
    }
    return complete;
}

bool checkAllNames(Problems& problems) {
    const std::vector<std::string> names = zr::split_names(zr::DataStorage::kFieldNames);
    auto name = names.begin();
    bool complete = true;
    // Pairs the maps with their names by position, so kFieldNames must list the fields in the
    // order in which with_fields() passes them. The comma fold runs from left to right, which
    // keeps the iterator in step.
    zr::DataStorage::shared().with_fields(
        [&](const auto&... maps) { ((complete &= checkNames(*name++, maps, problems)), ...); });
    return complete;
}

Texts readTexts(const std::string& file, const std::string& text, Problems& problems) {
    pugi::xml_document document;
    // The result is ignored on purpose: entries read before a syntax error are still checked.
    parse(document, file, text, problems);
    Texts texts;
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string key = entry.attribute("key").value();
        // For a repeated key emplace() changes nothing, so the first text stays. An entry without
        // a key is reported and not stored.
        if (key.empty() || !texts.emplace(key, entry.child_value()).second)
            problems.push_back(placeOf(file, text, entry.offset_debug()) + "missing or repeated key '" + key + "'");
    }
    return texts;
}

/// The texts that the code passes to printf, with the one conversion that each must hold, if any.
Texts formats() {
    Texts conversions = {{"invite_text", "%s"}};
    for (const auto& [key, achievement] : zr::DataStorage::shared().achievements) {
        // A first target of 10 calls for "%d". A target of 0, or no levels, gives an empty string,
        // which is a rule too: the text must then hold no conversion.
        const bool hasTarget = !achievement.levels.empty() && achievement.levels[0]->get_numeric_value() != 0;
        if (achievement.visual.description)
            conversions[achievement.visual.description->name] = hasTarget ? "%d" : "";
    }
    return conversions;
}

// Takes two characters at each percent sign and goes on behind them, so "50%% of %d" gives "%%%d"
// and the second half of "%%" starts nothing. "%5d" gives "%5", which does not match "%d".
std::string conversionsIn(const std::string& text) {
    std::string conversions;
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
        conversions += text.substr(at, 2);
    return conversions;
}

void checkTexts(const Texts& languageFiles, Problems& problems) {
    // Gathers the keys of the store and of all languages, so a text present in one language is
    // demanded of the others.
    std::set<std::string> keys;
    for (const auto& [key, locale] : zr::DataStorage::shared().locales)
        keys.insert(key);
    keys.erase("");

    std::map<std::string, Texts> languages;
    for (const auto& [file, text] : languageFiles) {
        languages[file] = readTexts(file, text, problems);
        for (const auto& [key, value] : languages[file])
            keys.insert(key);
    }

    const Texts conversions = formats();
    for (auto& [file, texts] : languages) {
        for (const std::string& key : keys) {
            std::string place = file;
            place.append(": ").append(key).append(": ");
            // The lookup adds an empty text for an absent key, so absent and empty texts are
            // reported alike.
            if (texts[key].empty())
                problems.push_back(place.append("has no text"));
            else if (conversions.contains(key) && conversionsIn(texts[key]) != conversions.at(key))
                problems.push_back(place.append("must hold exactly '").append(conversions.at(key)).append("'"));
        }
    }
}

} // namespace

// Keeps a reference to the list, which must outlive the subject.
Subject::Subject(Problems& problems, const std::string& map, const std::string& key)
    : _problems(problems), _place("data.xml: " + map + '/' + key + ": ") {}

bool Subject::require(bool holds, const std::string& otherwise) const {
    if (!holds)
        _problems.push_back(_place + otherwise);
    return holds;
}

Problems checkContent(const std::string& data, const Texts& languageFiles) {
    Problems problems;
    load(data, problems);
    // The rules dereference records such as the default ladders without a test, so they run only
    // when no required record is missing.
    if (checkAllNames(problems)) {
        checkUnits(problems);
        checkRewards(problems);
        checkProgression(problems);
    }
    checkTexts(languageFiles, problems);
    return problems;
}

} // namespace content
