#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"
#include "os/kernel/notification/NotificationDefaults.h"

namespace os::device::extension::android::notification {

// The Android push channel (extension "os.device.extension.message", type
// "notification"): configuration, connection and topics in MQTT's terms,
// and local notifications. Options travel as their JSON text ("null" for
// none). Every "event" status becomes a NotificationEvent of the type the
// native side names (an arrived message is "notification").
class NotificationContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString EXTENSION = QStringLiteral("os.device.extension.message");
    static inline const QString NOTIFICATION = QStringLiteral("notification");

    NotificationContext();

    // The object of the JSON text answered; null when it is none.
    rt::Value getConfiguration();
    bool setConfiguration(const rt::Value& options = rt::Value::null());
    bool connect(const rt::Value& options = rt::Value::null());
    bool disconnect(const rt::Value& options = rt::Value::null());
    // "publishText" for a text payload, else "publishBinary".
    bool publish(const QString& topic, const rt::Value& payload, const rt::Value& options = rt::Value::null());
    bool subscribe(const QString& topic, const rt::Value& options = rt::Value::null());
    bool unsubscribe(const QString& topic, const rt::Value& options = rt::Value::null());
    // The defaults go as the list of their values in the order added (empty without a set).
    void notify(const QString& title, const QString& text, unsigned number = 1,
                const kernel::notification::NotificationDefaultsPtr& defaults = nullptr,
                const QString& icon = QStringLiteral("icon"));

protected:
    rt::EventPtr createEvent(const QString& type, const rt::Value& data = rt::Value::null(),
                             const rt::Value& context = rt::Value::null(), bool bubbles = false,
                             bool cancelable = false) override;
};

} // namespace os::device::extension::android::notification
