/*
 * Makes requests from XML and takes apart answers, which may be nested sequences. `flatten` and
 * `outline` recurse in the same order: one gives the single answers as a list, the other a text
 * that keeps the nesting as brackets.
 */
#include "support/model/Messages.h"

#include "model/framework/Factory.h"
#include "model/general/DataParams.h"

namespace support {

IntrusivePtr<zr::Request> signedRequest(const std::string& xml, int userId, const std::string& key) {
    auto request = zr::Factory::shared().create_command<zr::Request>(xml);
    if (!request)
        throw std::runtime_error("No request: " + xml);
    request->user_id = userId;
    request->auth_key = key;
    request->version = zr::DataParams::APP_VERSION;
    return request;
}

std::vector<IntrusivePtr<zr::CommandBase>> flatten(const IntrusivePtr<zr::CommandBase>& answer) {
    std::vector<IntrusivePtr<zr::CommandBase>> answers;
    // A sequence is replaced by its contents and is not itself listed, so [A [B C]] gives A, B, C.
    // An empty handle adds nothing.
    if (const auto sequence = dynamic_pointer_cast<zr::CommandSequence>(answer)) {
        for (const auto& command : sequence->commands)
            std::ranges::copy(flatten(command), std::back_inserter(answers));
    } else if (answer) {
        answers.push_back(answer);
    }
    return answers;
}

std::string outline(const IntrusivePtr<zr::CommandBase>& answer) {
    if (!answer)
        return "";
    // Comes before the type name is used, which would lose the error's text.
    if (const auto refusal = dynamic_pointer_cast<zr::ResponseError>(answer))
        return "Error: " + refusal->error;
    if (const auto sequence = dynamic_pointer_cast<zr::CommandSequence>(answer)) {
        std::string inner;
        for (const auto& command : sequence->commands)
            inner += (inner.empty() ? "" : " ") + outline(command);
        return '[' + inner + ']';
    }
    const std::string type = answer->get_type();
    // Cuts as many characters off the front as the base type's name has; the base type itself
    // stays whole, as nothing would be left of it.
    return type == zr::Response::TYPE ? type : type.substr(std::string_view(zr::Response::TYPE).size());
}

} // namespace support
