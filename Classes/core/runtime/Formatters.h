#pragma once

#include <ctime>
#include <string>

// Durations, amounts and unit statistics as the windows show them.

/// The words of the units that the formatters below write: English until the language shown gives its own.
struct UnitWords {
    std::string day = "day";
    std::string hour = "hr";
    std::string minute = "min";
    std::string second = "sec";
    std::string metre = "m";
    std::string metresPerSecond = "m/s";
    /// Behind an attack's rate.
    std::string secondShort = "s";
    /// Between the whole part of a statistic and its fraction.
    std::string decimalMark = ".";
};
void setUnitWords(UnitWords words);

/// "1 day 2 hr", "5 min", "0 sec".
std::string formatTimeDuration(int seconds);
/// "01:05", "01:02:05", "2:01:02:05".
std::string formatTimeDurationShort(int seconds);

/// "1 234 567".
std::string formatFunds(int amount);
/// "1'234", "12K", "12M".
std::string formatResourceValue(int amount);

/// Each puts its value in place of the first "%d" or "%s". Safe for a translator's text, which printf is not.
std::string fillInNumber(std::string text, int number);
std::string fillInText(std::string text, const std::string& value);

/// "5m", "0.6s", "22.0" in English. The unit word follows the number as the language gives it, so one that sets
/// the unit apart gives its word with the blank in front.
std::string formatDistanceMetr(float worldUnits);
std::string formatVelocityMetr(float worldUnitsPerSecond);
std::string formatAttackRate(float seconds);
std::string formatAttackDps(float value);
std::string formatAttackDamage(float value);
std::string formatHealth(float value);

std::string formatTime(std::time_t time);
std::string formatDate(std::time_t time);
/// The date is left out when it is that of `now`.
std::string formatDateTime(std::time_t time, const std::string& separator, std::time_t now);
