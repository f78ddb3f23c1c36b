#pragma once

#include "core/runtime/Observer.h"
#include "core/runtime/Singlton.h"

#include <map>
#include <string>

/// The texts of the current language, from "data/<code>.xml". It also keeps the game data's locale records up to date.
class Localization final : public Singlton<Localization> {
public:
    static constexpr int kReferenceBudget = 10;

    Observer<void()> observerChanged;

    /// Sets the stored language, or else the device's.
    void init();
    /// A language without a file becomes "en". The choice is stored.
    void set(const std::string& code);
    /// Reads the current language's file over the texts held; false when there is none.
    bool load();

    /// The text of a key; or else the text itself, with each "#key#" in it replaced.
    std::string locale(const std::string& text, int budget = kReferenceBudget) const;
    bool hasKey(const std::string& key) const { return _texts.contains(key); }

    /// Chinese and Japanese need the system's font.
    std::string getFontName(const std::string& text, const std::string& font) const;
    const std::string& getCurrentLocalization() const { return _code; }

    /// Whether the instance has been made. It is never destroyed.
    static bool isLife() { return _alive; }

private:
    void onCreate() override { _alive = true; }

    static inline bool _alive = false;

    std::map<std::string, std::string> _texts;
    std::string _code;
};
