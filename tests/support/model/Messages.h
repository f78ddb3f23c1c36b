#pragma once

#include "base/Format.h"
#include "model/protocol/Request.h"

#include <stdexcept>

namespace support {

/// The request that the XML describes, with these credentials and the client's version.
IntrusivePtr<zr::Request> signedRequest(const std::string& xml, int userId, const std::string& key = "");

/// The answers in the order in which a visitor meets them.
std::vector<IntrusivePtr<zr::CommandBase>> flatten(const IntrusivePtr<zr::CommandBase>& answer);

/// The shape of an answer in brief: "[ResourcesChanged [Rewards]]", "Error: its text", or "" for an empty handle.
std::string outline(const IntrusivePtr<zr::CommandBase>& answer);

/// The first answer of this class. Throws when there is none.
template <class Answer>
IntrusivePtr<Answer> answerOf(const IntrusivePtr<zr::CommandBase>& answer) {
    for (const auto& each : flatten(answer)) {
        if (auto found = dynamic_pointer_cast<Answer>(each))
            return found;
    }
    throw std::runtime_error(engine::format("No %s in %s", Answer::TYPE, outline(answer).c_str()));
}

} // namespace support
