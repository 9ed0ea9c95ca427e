#pragma once

#include "os/kernel/extension/IExtensionContext.h"

namespace os::kernel::extension {

// The native system context: native views and addresses, the device
// identifier, local notifications and the icon badge.
class ISystemContext : public virtual IExtensionContext {
    RT_INTERFACE
public:
    // Opens a native view or an address; the entries of `data` travel as
    // query parameters of the address.
    virtual rt::Value open(const rt::Value& target, const rt::Value& data = rt::Value::null(),
                           const rt::Value& context = rt::Value::null(), const rt::Value& home = rt::Value::null()) = 0;
    // Closes what open() opened.
    virtual rt::Value close(const rt::Value& target, bool force = false) = 0;
    // The device's unique identifier.
    virtual QString getUdid() = 0;
    virtual bool scheduleLocalNotification(const QString& text, double time) = 0;
    virtual bool presentLocalNotificationNow(const QString& text) = 0;
    virtual bool cancelAllLocalNotifications() = 0;
    virtual int getApplicationIconBadgeNumber() = 0;
    virtual bool setApplicationIconBadgeNumber(int number, bool flag = false) = 0;
};

using ISystemContextPtr = std::shared_ptr<ISystemContext>;

} // namespace os::kernel::extension
