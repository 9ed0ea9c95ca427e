#pragma once

#include "os/ui/rpc/Service.h"

namespace qiv::vesk::selfmedia::service {

// The service of the destination "veskChatClientServiceRO": the chat channel's posts and their ticket offers.
class VeskChatClientService : public os::ui::rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("veskChatClientServiceRO");

    explicit VeskChatClientService(const rt::Value& owner = rt::Value::null(),
                                   const rt::Value& local = rt::Value::null(),
                                   const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

} // namespace qiv::vesk::selfmedia::service
