#pragma once

#include "os/ui/rpc/Service.h"

namespace os::ui::APNS {

// The service of the destination "deviceTokenServiceRO", which hands a
// device's push token (and the user signed in on it) to the server.
class APNSService : public rpc::Service {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("deviceTokenServiceRO");
    static inline const QString SAVE_DEVICE_TOKEN = QStringLiteral("saveDeviceToken");

    explicit APNSService(const rt::Value& owner = rt::Value::null(), const rt::Value& local = rt::Value::null(),
                         const rt::Value& remote = rt::Value::null())
        : Service(NAME, owner, local, remote)
    {
    }

    // "saveDeviceToken" with the four arguments in this order.
    rpc::IOperationPtr SaveTokenAction(const QString& token, const QString& second, const QString& third,
                                       const QString& user);
};

using APNSServicePtr = std::shared_ptr<APNSService>;

} // namespace os::ui::APNS
