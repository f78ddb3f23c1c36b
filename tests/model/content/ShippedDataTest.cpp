/*
 * Shows that the shipped texts pass the content check without a report and that the check notices
 * damage. Each run gathers the files afresh and drops the game data loaded before, so no run sees
 * what another left behind. The second test plants one mistake at a time in otherwise intact files
 * and expects a report that matches the row's pattern.
 */
#include "ContentCheck.h"
#include "model/DataStorage.h"
#include "support/model/GameData.h"

#include <gmock/gmock.h>

namespace {

using Files = std::map<std::string, std::string>;

Files shippedFiles() {
    Files files;
    for (const char* name : {"data.xml", "en.xml", "ru.xml"})
        files[name] = support::readDataFile(name);
    return files;
}

// Takes the map by value because extract removes data.xml from it. What remains are the language
// files, which checkContent receives separately.
content::Problems check(Files files) {
    support::forgetGameData();
    const std::string data = files.extract("data.xml").mapped();
    return content::checkContent(data, files);
}

TEST(ShippedData, PassesTheContentCheck) {
    // ADD_FAILURE does not stop the test, so one run lists all the problems.
    for (const std::string& problem : check(shippedFiles()))
        ADD_FAILURE() << problem;
}

// The text in `right` must occur in the file, and `report` is a regular expression. Patterns such
// as "units/.*" leave the record open, because the row does not say which one is hit.
struct Mistake {
    const char* file;
    std::string_view right;
    const char* wrong;
    const char* report;
};

// clang-format off
const Mistake kMistakes[] = {
    {"data.xml", "</chests>", "</chest>", "data.xml:[0-9]+: Start-end tags mismatch"},
    {"data.xml", " squad_count=", " squad_size=", "data.xml:[0-9]+: unknown attribute 'squad_size'"},
    {"data.xml", "<range ", "<rang ", "unknown element 'rang'"},
    {"data.xml", " cooldown=\"", " cooldown=\"O", "malformed value 'O[0-9]+' in 'cooldown'"},
    {"data.xml", "<UnitFilterKind ", "<ConditionRating ", "unknown or misplaced type 'ConditionRating'"},
    {"data.xml", "key=\"gear_1\" value=", "key=\"gear1\" value=", "unknown enumeration name 'gear1'"},
    {"data.xml", "<pair key=\"iron\">", "<pair key=\"wooden\">", "repeated key 'wooden'"},
    {"data.xml", "<data value=\"soldier_scout\"", "<data value=\"scout\"", "units/scout: is referred to but not defined"},
    {"data.xml", "<pair key=\"on_defeat\"", "<pair key=\"on_loss\"", "reward_ladders/on_defeat: is missing"},
    {"data.xml", "key=\"hero_gregory\" value=", "key=\"camp\" value=", "chests/.*: only heroes have cards"},
    {"data.xml", "<DataRewardScore resource=\"gold\">", "<DataRewardChest instant_open='true'><chests><pair key='free' value='1'/></chests></DataRewardChest><DataRewardScore>", "chests/free: a reward leads back to itself"},
    {"data.xml", " attack_shoot_prepare=\"", " attack_shoot_prepare=\"9", "units/.*: needs 0 < attack_shoot_prepare"},
    {"data.xml", "technology_name=\"", "technology_name=\"x", "technologies/.*: needs the unreachable x"},
    {"ru.xml", "key=\"unit_level\"", "key=\"level\"", "ru.xml: unit_level: has no text"},
    {"ru.xml", "key=\"no_ads\"", "key=\"only_here\"", "en.xml: only_here: has no text"},
    {"en.xml", "Build %d", "Build %s", "en.xml: achievement_engineer_desc: must hold exactly '%d'"},
};
// clang-format on

TEST(ContentCheck, NamesEachKindOfMistake) {
    for (const Mistake& mistake : kMistakes) {
        Files files = shippedFiles();
        std::string& text = files[mistake.file];
        const std::size_t at = text.find(mistake.right);
        // A row whose text has vanished from the data stops the test here. Without this, replace
        // would throw on npos and not say which row is stale.
        ASSERT_NE(at, std::string::npos) << mistake.right;
        // Changes the first occurrence only. With " cooldown=\"O" put in, a value of 12 reads as
        // O12.
        text.replace(at, mistake.right.size(), mistake.wrong);
        // One mistake may cause several reports, so the expected one only has to be among them.
        EXPECT_THAT(check(files), testing::Contains(testing::ContainsRegex(mistake.report)));
    }
}

} // namespace
