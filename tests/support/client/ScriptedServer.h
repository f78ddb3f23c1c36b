#pragma once

#include "model/framework/Factory.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

/// An HTTP server that gives the answers it was told to, and the empty answer after them. Making one points the
/// "-server" argument at it, so it must come before the controller.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    void answerWith(const std::string& body);
    /// From now on every answer has this status.
    void failWith(int status);

    /// The XML of each request so far.
    std::vector<std::string> received() const;

    /// The latest request of that class. Throws without one.
    template <class Request>
    IntrusivePtr<Request> last() const {
        const std::vector<std::string> requests = received();
        for (auto text = requests.rbegin(); text != requests.rend(); ++text) {
            if (auto request = zr::Factory::shared().create_command<Request>(*text))
                return request;
        }
        throw std::runtime_error(std::string("the server got no ") + Request::TYPE);
    }

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace support
