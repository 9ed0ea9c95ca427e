#pragma once

#include "os/kernel/notification/NotificationDefaults.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::notification {

// A push channel: connects to a push server, subscribes to topics, and
// announces every message that arrives for a subscription as a
// NotificationEvent "notification" whose data is the message; it also shows
// local notifications. Options are plain objects whose entries the platform
// side names (client, uri, qos, retained, timeout...).
class INotifier : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual rt::Value getConfiguration() = 0;
    virtual bool setConfiguration(const rt::Value& options = rt::Value::null()) = 0;
    virtual bool connect(const rt::Value& options = rt::Value::null()) = 0;
    virtual bool disconnect(const rt::Value& options = rt::Value::null()) = 0;
    // The data are a text or bytes.
    virtual bool publish(const QString& topic, const rt::Value& data, const rt::Value& options = rt::Value::null()) = 0;
    virtual bool subscribe(const QString& topic, const rt::Value& options = rt::Value::null()) = 0;
    virtual bool unsubscribe(const QString& topic, const rt::Value& options = rt::Value::null()) = 0;
    // No defaults: no default effects.
    virtual void notify(const QString& title, const QString& message, std::uint32_t count = 1,
                        const NotificationDefaultsPtr& defaults = nullptr,
                        const QString& icon = QStringLiteral("icon")) = 0;
};

using INotifierPtr = std::shared_ptr<INotifier>;

} // namespace os::kernel::notification
