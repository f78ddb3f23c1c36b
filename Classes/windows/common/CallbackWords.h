#pragma once

#include "toolkit/layout/CallbackProviders.h"

#include <span>
#include <string_view>

/// One row of a screen's table of callback words.
template <class Screen>
struct CallbackWord {
    std::string_view word;
    void (*action)(Screen& screen);
};

/// Empty for a word that the table lacks.
template <class Screen, std::size_t N>
xmlLoader::Callback callbackFor(const CallbackWord<Screen> (&table)[N], Screen& screen, std::string_view word) {
    for (const CallbackWord<Screen>& row : table) {
        if (row.word == word)
            return [&screen, action = row.action](engine::RefCounted*) { action(screen); };
    }
    return {};
}
