/*
 * Adds the operation number to the small form, after the AsyncMessage part, behind a flag byte of
 * its own.
 */
#include "rt/remoting/CommandMessage.h"

#include "rt/core/Class.h"

namespace rt::remoting {

namespace {
constexpr std::uint8_t OPERATION_FLAG = 0x01;
} // namespace

RT_DEFINE_CLASS(CommandMessage, "rt.remoting::CommandMessage", b)
{
    b.base<AsyncMessage>().field("operation", &CommandMessage::operation);
}

void CommandMessage::readSmallForm(IDataInput& input)
{
    AsyncMessage::readSmallForm(input);
    const std::vector<std::uint8_t> flags = readFlags(input);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        int known = 0;
        if (i == 0) {
            // Writers leave the operation out when it is 0.
            operation = flags[i] & OPERATION_FLAG ? toInt32(numberOf(input.readObject())) : 0;
            known = 1;
        }
        // Consumes the objects of flag bits this class does not know, so that the input stays
        // aligned.
        skipUnknownFields(input, flags[i], known);
    }
}

void CommandMessage::writeSmallForm(IDataOutput& output) const
{
    AsyncMessage::writeSmallForm(output);
    // Login (8) writes flag 0x01 and then the number. Subscribe (0) writes only a zero flag byte,
    // which the reader turns back into 0 rather than leaving the default of 10000.
    output.writeByte(operation != 0 ? OPERATION_FLAG : 0);
    if (operation != 0)
        output.writeObject(Value(operation));
}

} // namespace rt::remoting
