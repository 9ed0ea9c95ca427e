/*
 * Registers the class as externalizable on top of what CommandMessage registers.
 */
#include "rt/remoting/CommandMessageExt.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(CommandMessageExt, "rt.remoting::CommandMessageExt", b)
{
    b.base<CommandMessage>().implements<IExternalizable>();
}

} // namespace rt::remoting
