/*
 * Sends messages through the shared Factory as XML text and back, and walks a visitor through a
 * sequence. The walk goes depth first: for a sequence of A, a nested sequence of B and C, then D,
 * the visitor sees A, B, C, D.
 */
#include "model/protocol/CommandBase.h"

#include "model/framework/Definition.h"
#include "model/protocol/DataBaseUserMock.h"
#include "model/protocol/Request.h"

namespace zr {

std::string CommandBase::getSerializedString() const {
    return Factory::to_indented_xml(*this);
}

// Both walk a copy: a visit may change the list, or drop the last handle to the sequence.
void CommandSequence::accept(IVisitorRequest* visitor) {
    // The call is virtual, so a nested sequence unfolds itself here, and a message without an
    // accept() for this visitor does nothing.
    for (const IntrusivePtr<CommandBase>& command : std::vector(commands))
        command->accept(visitor);
}

void CommandSequence::accept(IVisitorResponse* visitor) {
    for (const IntrusivePtr<CommandBase>& command : std::vector(commands))
        command->accept(visitor);
}

ZR_DEFINE_CLASSES(register_protocol_roots, CommandBase, CommandSequence, DataBaseUserMock, Request, Response,
                  ResponseError, ResponseOk, ResponseUpdateVersion);

} // namespace zr

IntrusivePtr<zr::CommandBase> createCommand(const pugi::xml_node& element) {
    return zr::Factory::shared().create_command<zr::CommandBase>(element);
}

IntrusivePtr<zr::CommandBase> createCommand(std::string_view text) {
    return zr::Factory::shared().create_command<zr::CommandBase>(text);
}
