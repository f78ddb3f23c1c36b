/*
 * Builds the address of a chat message and hands it to the transport that `setTransport` stored.
 * Until that has been called, `sendMessage` does nothing.
 */
#include "core/runtime/Slack.h"

#include "core/runtime/BuildSettings.h"
#include "core/runtime/Url.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kReadTimeoutSeconds = 5;

Slack::Transport currentTransport;
std::string userName;

} // namespace

void Slack::setTransport(Transport transport, std::string platformName) {
    currentTransport = std::move(transport);
    userName = std::move(platformName);
}

void Slack::sendMessage(const std::string& channel, const std::string& text) {
    const char* token = std::getenv("OSTRAVANE_CHAT_TOKEN");
    const std::string& service = BuildSettings::shared().chatAddress;
    // A message that cannot go out is dropped without a log entry or a retry. The token is looked
    // up anew at each call, and an empty one counts as missing.
    if (!currentTransport || !token || !*token || service.empty())
        return;
    // Escaping keeps a "&" in the text from starting another field.
    currentTransport(service + "/api/chat.postMessage?token=" + urlencodeValue(token) +
                         "&channel=" + urlencodeValue(channel) + "&as_user=false&username=" + userName +
                         "&pretty=1&text=" + urlencodeValue(text),
                     kReadTimeoutSeconds);
}
