/*
 * Registers the class record of a remote call, adding its two public members to AbstractMessage's.
 */
#include "rt/remoting/RemotingMessage.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(RemotingMessage, "rt.remoting::RemotingMessage", b)
{
    b.base<AbstractMessage>().field("operation", &RemotingMessage::operation).field("source", &RemotingMessage::source);
}

} // namespace rt::remoting
