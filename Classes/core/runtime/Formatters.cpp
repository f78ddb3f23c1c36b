/*
 * Builds display strings along two paths: whole amounts and durations are split by integer
 * arithmetic, while unit statistics pass through `statistic`, which rounds them and swaps in the
 * decimal mark. Clock times go through `localTime` and use the local time zone. The unit words
 * live in one shared `UnitWords`, read at each call, so `setUnitWords` affects later strings but
 * not those already built.
 */
#include "core/runtime/Formatters.h"

#include "base/Format.h"
#include "core/runtime/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kWorldUnitsPerMetre = 20;

// Each part holds what the larger ones leave over: 93784 seconds give 1 day, 2 hours, 3 minutes
// and 4 seconds. A negative total counts as 0.
struct Duration {
    explicit Duration(int total) {
        total = std::max(total, 0);
        days = total / 86400;
        hours = total / 3600 % 24;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }
    int days, hours, minutes, seconds;
};

// A local static is built on first use, so the words exist even for a caller that runs during
// static initialisation.
UnitWords& words() {
    static UnitWords shown;
    return shown;
}

// A minor part of zero is left out, so exactly two hours read "2 hr" and not "2 hr 0 min".
std::string inWords(int major, const std::string& majorUnit, int minor, const std::string& minorUnit) {
    return minor > 0 ? engine::format("%d %s %d %s", major, majorUnit.c_str(), minor, minorUnit.c_str())
                     : engine::format("%d %s", major, majorUnit.c_str());
}

std::string localTime(std::time_t time, const char* pattern) {
    std::tm fields{};
    localtime_r(&time, &fields);
    char text[32];
    // `strftime` returns the length written, or 0 when the buffer is too small, which would give
    // an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

// Replaces the first occurrence only and does not scan the inserted value; a text without the
// placeholder comes back unchanged.
std::string fillIn(std::string text, std::string_view placeholder, const std::string& value) {
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

/// A statistic with the decimal mark of the language shown.
std::string statistic(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    // `formatFixed` writes a point whatever the locale, so this search finds it; with 0 decimals
    // there is none and the text stays as it is.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, words().decimalMark);
    return text;
}

} // namespace

void setUnitWords(UnitWords shown) {
    words() = std::move(shown);
}

// Shows the largest unit that is not zero and the one below it, and drops the rest: 90061 seconds
// give "1 day 1 hr", without the minute and the second.
std::string formatTimeDuration(int seconds) {
    const Duration duration(seconds);
    const UnitWords& unit = words();
    if (duration.days > 0)
        return inWords(duration.days, unit.day, duration.hours, unit.hour);
    if (duration.hours > 0)
        return inWords(duration.hours, unit.hour, duration.minutes, unit.minute);
    if (duration.minutes > 0)
        return inWords(duration.minutes, unit.minute, duration.seconds, unit.second);
    return inWords(duration.seconds, unit.second, 0, unit.second);
}

std::string formatTimeDurationShort(int seconds) {
    const Duration duration(seconds);
    std::string text = engine::format("%02d:%02d", duration.minutes, duration.seconds);
    // Days force the hours field even when it is zero, so 86405 seconds give "1:00:00:05".
    if (duration.days > 0 || duration.hours > 0)
        text = engine::format("%02d:", duration.hours) + text;
    return duration.days > 0 ? engine::format("%d:", duration.days) + text : text;
}

std::string formatFunds(int amount) {
    constexpr std::size_t kGroup = 3;
    // `llabs` widens first, because the magnitude of the lowest int does not fit an int.
    std::string digits = std::to_string(std::llabs(amount));
    // Works from the right, so an insertion never shifts the places still to come: "1234567" gets
    // blanks at 4 and then at 1. The strict comparison keeps "123" from starting with a blank.
    for (std::size_t rest = digits.size(); rest > kGroup;)
        digits.insert(rest -= kGroup, 1, ' ');
    return amount < 0 ? "-" + digits : digits;
}

// Division truncates, so 19999 gives "19K". Millions start only at 10'000'000, which lets
// thousands reach four digits: 9999999 gives "9'999K".
std::string formatResourceValue(int amount) {
    const long long magnitude = std::llabs(amount);
    const bool shortened = magnitude > 9'999;
    std::string text = magnitude > 9'999'999 ? std::to_string(magnitude / 1'000'000) + "M"
                       : shortened           ? std::to_string(magnitude / 1'000) + "K"
                                             : std::to_string(magnitude);
    // The suffix letter counts as part of the last group, hence 4 characters instead of 3 in a
    // shortened text.
    if (const std::size_t lastGroup = shortened ? 4 : 3; text.size() > lastGroup)
        text.insert(text.size() - lastGroup, "'");
    return amount < 0 ? "-" + text : text;
}

std::string fillInNumber(std::string text, int number) {
    return fillIn(std::move(text), "%d", std::to_string(number));
}

std::string fillInText(std::string text, const std::string& value) {
    return fillIn(std::move(text), "%s", value);
}

std::string formatDistanceMetr(float worldUnits) {
    return statistic(worldUnits / kWorldUnitsPerMetre, 0) + words().metre;
}
std::string formatVelocityMetr(float worldUnitsPerSecond) {
    return statistic(worldUnitsPerSecond / kWorldUnitsPerMetre, 0) + words().metresPerSecond;
}
std::string formatAttackRate(float seconds) {
    return statistic(seconds, 1) + words().secondShort;
}
std::string formatAttackDps(float value) {
    return statistic(value, 1);
}
std::string formatAttackDamage(float value) {
    return statistic(value, 1);
}
std::string formatHealth(float value) {
    return statistic(value, 0);
}

std::string formatTime(std::time_t time) {
    return localTime(time, "%T");
}
std::string formatDate(std::time_t time) {
    return localTime(time, "%d.%m.%y");
}

std::string formatDateTime(std::time_t time, const std::string& separator, std::time_t now) {
    // Compares local calendar days and not elapsed time, so two moments a minute apart across
    // midnight count as different days.
    const bool today = localTime(time, "%F") == localTime(now, "%F");
    return today ? formatTime(time) : formatDate(time) + separator + formatTime(time);
}
