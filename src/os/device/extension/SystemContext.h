#pragma once

#include "os/device/extension/NativeExtensionContext.h"
#include "os/kernel/extension/ISystemContext.h"

namespace os::device::extension {

// The native system context (extension "os.device.extension.system", type
// "system"): opens addresses and native views outside the program, and
// answers the device's id. Each operation is one native call of its own
// name; a truth value or a number reads an answer of another type (or none)
// as false or 0.
class SystemContext : public NativeExtensionContext, public virtual kernel::extension::ISystemContext {
    RT_OBJECT
public:
    static inline const QString EXTENSION = QStringLiteral("os.device.extension.system");
    static inline const QString SYSTEM = QStringLiteral("system");

    SystemContext();

    // A shared instance, made on first use. The extension manager makes and
    // caches its own, which is the one the system uses.
    static std::shared_ptr<SystemContext> instance();

    // The native "open" of the target as text, with the members of `data`
    // (in their order) appended as its query, names and values
    // percent-encoded (a data object without members still adds the "?" or
    // "&"); `context` and `home` are not used. Answers what the native side
    // answers; raises what it raises.
    rt::Value open(const rt::Value& target, const rt::Value& data = rt::Value::null(),
                   const rt::Value& context = rt::Value::null(), const rt::Value& home = rt::Value::null()) override;
    rt::Value close(const rt::Value& target, bool force = false) override;
    QString getUdid() override;
    bool scheduleLocalNotification(const QString& text, double time) override;
    bool presentLocalNotificationNow(const QString& text) override;
    bool cancelAllLocalNotifications() override;
    int getApplicationIconBadgeNumber() override;
    bool setApplicationIconBadgeNumber(int number, bool flag = false) override;

    // The address open() hands to the native side.
    static QString addressOf(const rt::Value& target, const rt::Value& data);
};

using SystemContextPtr = std::shared_ptr<SystemContext>;

} // namespace os::device::extension
