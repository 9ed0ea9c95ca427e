/*
 * Links the class names used on the wire to the local classes that stand for them. Message classes
 * go by long names, the Ext variants by three-letter ones, and the collection and proxy wrappers
 * by names of their own. The registry is shared by the whole process, so registration is wrapped
 * in a one-time initializer and has to run before messages are decoded or encoded by these names.
 */
#include "rt/remoting/RemotingClasses.h"

#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/ObjectProxy.h"
#include "rt/remoting/AcknowledgeMessage.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/AsyncMessage.h"
#include "rt/remoting/AsyncMessageExt.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/CommandMessageExt.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/RemotingMessage.h"

namespace rt::remoting {

void registerRemotingClasses()
{
    // A static local is initialized once, on the first call, and threads that arrive meanwhile
    // wait for it. A new alias belongs inside the lambda, before its return.
    static const bool registered = [] {
        ClassRegistry& registry = ClassRegistry::instance();
        // The names the peers of the protocol know these classes by.
        registry.registerClassAlias(QStringLiteral("flex.messaging.messages.RemotingMessage"),
                                    RemotingMessage::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.messages.CommandMessage"),
                                    CommandMessage::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.messages.AsyncMessage"),
                                    AsyncMessage::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.messages.AcknowledgeMessage"),
                                    AcknowledgeMessage::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.messages.ErrorMessage"),
                                    ErrorMessage::staticClass());
        // The Ext classes are separate classes with aliases of their own, so the name on the wire
        // decides which of the two forms is made.
        registry.registerClassAlias(QStringLiteral("DSK"), AcknowledgeMessageExt::staticClass());
        registry.registerClassAlias(QStringLiteral("DSA"), AsyncMessageExt::staticClass());
        registry.registerClassAlias(QStringLiteral("DSC"), CommandMessageExt::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.io.ArrayCollection"),
                                    ArrayCollection::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.io.ArrayList"), ArrayList::staticClass());
        registry.registerClassAlias(QStringLiteral("flex.messaging.io.ObjectProxy"), ObjectProxy::staticClass());
        return true;
    }();
    (void)registered;
}

} // namespace rt::remoting
