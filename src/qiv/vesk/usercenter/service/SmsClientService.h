#pragma once

#include "os/ui/rpc/Service.h"

namespace qiv::vesk::usercenter::service {

// The service of the destination "smsClientServiceRO": the text messages the
// server sends to a mobile number (password recovery).
class SmsClientService : public os::ui::rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("smsClientServiceRO");

    explicit SmsClientService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                              const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }
};

using SmsClientServicePtr = std::shared_ptr<SmsClientService>;

} // namespace qiv::vesk::usercenter::service
