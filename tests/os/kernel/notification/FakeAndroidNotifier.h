/*
 * Plays a device's push channel for tests. Calls made through the notifier interface turn into
 * text lines that a test compares, while a message travels the other way as an event to whoever
 * listens on the object. Commands and shown notifications go to separate lists, so their order
 * relative to each other is not recorded. Disconnecting, publishing and unsubscribing report
 * success and leave no line.
 */
#pragma once

#include "os/kernel/notification/INotifier.h"
#include "os/kernel/notification/NotificationEvent.h"
#include "rt/core/PlainObject.h"
#include "rt/events/EventDispatcher.h"

#include <QStringList>

namespace kerneltest {

// The Android push channel played by the test: it records configuration,
// connection, subscriptions and the local notifications shown, each as a
// line, and delivers a message when told.
class FakeAndroidNotifier : public rt::EventDispatcher, public os::kernel::notification::INotifier {
public:
    rt::Value getConfiguration() override { return configuration; }
    bool setConfiguration(const rt::Value& options = rt::Value::null()) override
    {
        // The options are kept whole for getConfiguration(), while the line below records only the
        // client.
        configuration = options;
        calls << QStringLiteral("configure client=") + options.get(QStringLiteral("client")).toString();
        return true;
    }
    bool connect(const rt::Value& options = rt::Value::null()) override
    {
        calls << QStringLiteral("connect ") + options.get(QStringLiteral("uri")).toString() +
                     QStringLiteral(" timeout=") + options.get(QStringLiteral("timeout")).toString();
        return true;
    }
    bool disconnect(const rt::Value& = rt::Value::null()) override { return true; }
    bool publish(const QString&, const rt::Value&, const rt::Value& = rt::Value::null()) override { return true; }
    bool subscribe(const QString& topic, const rt::Value& options = rt::Value::null()) override
    {
        // The options are read by name in a fixed order, so the line does not depend on the order
        // in which the caller set them.
        calls << QStringLiteral("subscribe ") + topic + QStringLiteral(" qos=") +
                     options.get(QStringLiteral("qos")).toString() + QStringLiteral(" retained=") +
                     options.get(QStringLiteral("retained")).toString() + QStringLiteral(" timeout=") +
                     options.get(QStringLiteral("timeout")).toString();
        return true;
    }
    bool unsubscribe(const QString&, const rt::Value& = rt::Value::null()) override { return true; }
    // Count, defaults and icon are dropped, so only title and text can be checked here:
    // notify("A", "b") leaves "A:b".
    void notify(const QString& title, const QString& message, std::uint32_t = 1,
                const os::kernel::notification::NotificationDefaultsPtr& = nullptr,
                const QString& = QStringLiteral("icon")) override
    {
        shown << title + u':' + message;
    }

    // A message of the push server, whose `data` member is the text.
    void deliver(const QString& text)
    {
        // The text sits one level down, so a listener reads it with data().get("data") on the
        // event.
        dispatchEvent(rt::make<os::kernel::notification::NotificationEvent>(
            os::kernel::notification::NotificationEvent::NOTIFICATION,
            rt::Value(rt::PlainObject::create({{QStringLiteral("data"), rt::Value(text)}}))));
    }

    rt::Value configuration = rt::Value::null();
    QStringList calls;
    QStringList shown;
};

} // namespace kerneltest
