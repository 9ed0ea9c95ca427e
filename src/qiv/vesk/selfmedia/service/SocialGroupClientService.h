#pragma once

#include "os/ui/rpc/Service.h"

namespace qiv::vesk::selfmedia::service {

// The service of the destination "socialGroupClientServiceRO": the circles, a person's groups and a circle's owner.
class SocialGroupClientService : public os::ui::rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("socialGroupClientServiceRO");

    explicit SocialGroupClientService(const rt::Value& owner = rt::Value::null(),
                                      const rt::Value& local = rt::Value::null(),
                                      const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

} // namespace qiv::vesk::selfmedia::service
