/*
 * Loads a language's texts from XML and resolves the keys, macros and nested references in them.
 * init() picks a code for set(), which calls load() and, only if that succeeds, stores the code,
 * updates the macros and notifies the observers. load() also refreshes the game data's records and
 * the unit words, so an observer finds all of these up to date.
 */
#include "toolkit/resources/Localization.h"

#include "core/device/FileSystemUtils.h"
#include "core/device/UserData.h"
#include "core/runtime/Formatters.h"
#include "core/runtime/NameTable.h"
#include "core/runtime/Split.h"
#include "engine/app/Application.h"
#include "model/DataStorage.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Documents.h"
#include "toolkit/layout/Macros.h"

namespace {

constexpr const char* kFallbackCode = "en";

constexpr Named<const char*> kCodeOfDeviceLanguage[] = {{"zh", "ch"}, {"fr", "fr"}, {"de", "de"},
                                                        {"ru", "ru"}, {"ja", "ja"}, {"pt", "pt"}};

/// The keys of the unit words; a language without one keeps the English word.
constexpr std::pair<const char*, std::string UnitWords::*> kUnitKeys[] = {
    {"unit_day", &UnitWords::day},
    {"unit_hour", &UnitWords::hour},
    {"unit_minute", &UnitWords::minute},
    {"unit_second", &UnitWords::second},
    {"unit_metre", &UnitWords::metre},
    {"unit_metres_per_second", &UnitWords::metresPerSecond},
    {"unit_second_short", &UnitWords::secondShort},
    {"decimal_mark", &UnitWords::decimalMark},
};

} // namespace

void Localization::init() {
    // A stored code wins. Otherwise the device's "zh" gives "ch", for example, and a language
    // outside the table gives "en".
    const std::string stored = UserData::shared().lang_get();
    set(!stored.empty() ? stored : valueNamed(kCodeOfDeviceLanguage, engine::deviceLanguage()).value_or(kFallbackCode));
}

void Localization::set(const std::string& code) {
    _code = code;
    // False also when load() has fallen back: its nested set() has then done the steps below for
    // "en", and going on would notify the observers twice.
    if (!load())
        return;
    UserData::shared().lang_set(_code);
    xmlLoader::macros::set("LOCALE", _code);
    xmlLoader::macros::set("LOCALE_DIR", _code + "/");
    observerChanged.notify();
}

bool Localization::load() {
    const std::string path = "data/" + _code + ".xml";
    if (!FileSystemUtils::isFileExist(path)) {
        // Keeps set() and load() from calling each other forever when the file for "en" is missing
        // too.
        if (_code != kFallbackCode)
            set(kFallbackCode);
        return false;
    }
    const auto document = xmlLoader::loadDoc(path);
    for (const pugi::xml_node entry : document->document_element().children()) {
        const std::string key = entry.attribute("key").value();
        zr::DataStorage::shared().locales[key].value = _texts[key] = entry.child_value();
    }
    UnitWords words;
    for (const auto& [key, word] : kUnitKeys) {
        if (const auto text = _texts.find(key); text != _texts.end())
            words.*word = text->second;
    }
    setUnitWords(std::move(words));
    return true;
}

// The budget falls by one at each nested call, which ends circular references. If the text of "a"
// is "#a#", every round costs two levels, so a budget of 10 runs out after five rounds and leaves
// "a".
std::string Localization::locale(const std::string& text, int budget) const {
    if (budget <= 0)
        return text;
    if (const auto known = _texts.find(text); known != _texts.end())
        return locale(xmlLoader::macros::parse(known->second), budget - 1);

    std::string result;
    std::string_view rest = text;
    // With "sword" as the text of "item", "Buy #item# now" splits into "Buy ", "item" and " now",
    // and becomes "Buy sword now". A "#" without a partner ends the loop and stays in the text, as
    // in "50# off".
    while (const auto opened = splitAtFirst(rest, "#")) {
        const auto reference = splitAtFirst(opened->second, "#");
        if (!reference)
            break;
        const std::string key(reference->first);
        if (!key.empty() && !hasKey(key))
            layoutDiagnostics::report("missing text key", key);
        // An unknown key comes back as itself, so the reader sees the key without its marks.
        result.append(opened->first).append(locale(key, budget - 1));
        rest = reference->second;
    }
    return result.append(rest);
}

std::string Localization::getFontName(const std::string&, const std::string& font) const {
    return _code == "ch" || _code == "ja" ? "arial" : font;
}
