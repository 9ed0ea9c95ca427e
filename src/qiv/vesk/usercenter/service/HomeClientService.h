#pragma once

#include "os/ui/rpc/Service.h"

namespace qiv::vesk::usercenter::service {

// The service of the destination "homeClientServiceRO": the reading and
// collect records of the signed-in person.
class HomeClientService : public os::ui::rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("homeClientServiceRO");

    explicit HomeClientService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                               const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using HomeClientServicePtr = std::shared_ptr<HomeClientService>;

} // namespace qiv::vesk::usercenter::service
