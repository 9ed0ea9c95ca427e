/*
 * Describes the small-form acknowledgement to the class system as an externalizable kind of
 * AcknowledgeMessage.
 */
#include "rt/remoting/AcknowledgeMessageExt.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(AcknowledgeMessageExt, "rt.remoting::AcknowledgeMessageExt", b)
{
    b.base<AcknowledgeMessage>().implements<IExternalizable>();
}

} // namespace rt::remoting
