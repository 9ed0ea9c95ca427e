#include "rt/remoting/AcknowledgeMessage.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(AcknowledgeMessage, "rt.remoting::AcknowledgeMessage", b)
{
    b.base<AsyncMessage>();
}

void AcknowledgeMessage::readSmallForm(IDataInput& input)
{
    AsyncMessage::readSmallForm(input);
    // No fields of its own yet: whatever a newer peer flags is dropped.
    for (const std::uint8_t flags : readFlags(input))
        skipUnknownFields(input, flags, 0);
}

void AcknowledgeMessage::writeSmallForm(IDataOutput& output) const
{
    AsyncMessage::writeSmallForm(output);
    output.writeByte(0);
}

} // namespace rt::remoting
