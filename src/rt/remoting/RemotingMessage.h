#pragma once

#include "rt/remoting/AbstractMessage.h"

namespace rt::remoting {

// A call of a remote method: the destination names the service, `operation`
// the method and the body is the argument list.
class RemotingMessage : public AbstractMessage {
    RT_OBJECT
public:
    QString operation;
    // The server-side class, for destinations that let the client name it.
    QString source;
};

using RemotingMessagePtr = std::shared_ptr<RemotingMessage>;

} // namespace rt::remoting
