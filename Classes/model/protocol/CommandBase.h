#pragma once

#include "model/framework/Object.h"

#include <string_view>

namespace zr {

class IVisitorRequest;
class IVisitorResponse;

/// Root of everything that passes between the client and the game server.
class CommandBase : public Object {
public:
    /// The server's clock, in seconds. Only the outermost element of an answer carries it.
    int current_time = 0;

    virtual void accept(IVisitorRequest*) {}
    virtual void accept(IVisitorResponse*) {}

    /// The text that travels over HTTP.
    std::string getSerializedString() const;

    ZR_CLASS(CommandBase, Object, current_time);
};

/// Messages in order: the usual answer. A visitor sees the messages, nested ones too, and not the sequence.
class CommandSequence : public CommandBase {
public:
    std::vector<IntrusivePtr<CommandBase>> commands;

    /// Appends a new message, for the caller to fill.
    template <class Message>
    Message& append_new() {
        const auto message = make_intrusive<Message>();
        commands.emplace_back(message);
        return *message;
    }

    void accept(IVisitorRequest* visitor) override;
    void accept(IVisitorResponse* visitor) override;

    ZR_CLASS(CommandSequence, CommandBase, commands);
};

} // namespace zr

/// Empty for anything but a message. Throws std::out_of_range when the message names a record that the store lacks.
IntrusivePtr<zr::CommandBase> createCommand(const pugi::xml_node& element);
IntrusivePtr<zr::CommandBase> createCommand(std::string_view text);
