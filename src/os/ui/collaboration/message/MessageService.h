/*
 * Ties the generic rpc::Service to one fixed destination, so a caller passes at most the owner,
 * local and remote values, which go to the base unchanged; no operations are added here.
 */
#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::collaboration::message {

// The service of the destination "ucmessageServiceRO": the message inbox.
class MessageService : public rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ucmessageServiceRO");

    explicit MessageService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                            const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using MessageServicePtr = std::shared_ptr<MessageService>;

} // namespace os::ui::collaboration::message
