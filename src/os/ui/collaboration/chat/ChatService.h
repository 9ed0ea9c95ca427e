#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::collaboration::chat {

// The service of the destination "chatServiceRO": conversation histories,
// single messages, sending and removing.
class ChatService : public rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("chatServiceRO");

    explicit ChatService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                         const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using ChatServicePtr = std::shared_ptr<ChatService>;

} // namespace os::ui::collaboration::chat
