#pragma once

#include "model/DataStorage.h"
#include "tutorial/TutorialHelper.h"

#include <pugixml.hpp>

#include <regex>

namespace support {

/// Launches steps given as XML, in which "<Sleep" and "<:ExitApp" stand for the step and auto-play class names.
inline void play(std::string steps) {
    steps = std::regex_replace(steps, std::regex("<(/?)([A-Z])"), "<$1TutorialAction$2");
    steps = std::regex_replace(steps, std::regex("<:"), "<AutoAction");
    pugi::xml_document document;
    if (!document.load_string(("<value><actions>" + steps + "</actions></value>").c_str()))
        throw std::runtime_error("malformed steps: " + steps);
    TutorialHelper::shared().clear();
    zr::DataTutorial& script = zr::DataStorage::shared().tutorials["test"];
    script.actions.clear();
    script.deserialize(document.document_element());
    TutorialHelper::shared().launch("test");
}

inline bool isWaiting() {
    return TutorialHelper::shared().isActive();
}

} // namespace support
