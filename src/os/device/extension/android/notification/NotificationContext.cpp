/*
 * Sends push and notification requests to the native side and reads its answers. Options pass
 * through json() on their way out, and getConfiguration() does the reverse with the text that
 * comes back. Incoming events take their class from the createEvent() override.
 */
#include "os/device/extension/android/notification/NotificationContext.h"

#include "os/kernel/notification/NotificationEvent.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/json/Json.h"

namespace os::device::extension::android::notification {

namespace {
// Undefined has no JSON form, so it is replaced by null and the native side receives the text
// "null".
QString json(const rt::Value& options)
{
    return rt::Json::stringify(options.isUndefined() ? rt::Value::null() : options);
}
} // namespace

RT_DEFINE_CLASS(NotificationContext, "os.device.extension.android.notification::NotificationContext", b)
{
    b.base<AndroidNativeExtensionContext>()
        .method("getConfiguration", &NotificationContext::getConfiguration)
        .method("setConfiguration", &NotificationContext::setConfiguration)
        .method("connect", &NotificationContext::connect)
        .method("disconnect", &NotificationContext::disconnect)
        .method("publish", &NotificationContext::publish)
        .method("subscribe", &NotificationContext::subscribe)
        .method("unsubscribe", &NotificationContext::unsubscribe);
}

NotificationContext::NotificationContext() : AndroidNativeExtensionContext(EXTENSION, NOTIFICATION) {}

// An answer that is not text and text that does not parse both end as null, so callers cannot tell
// the two apart. The parsed value is not checked further: the text "5" would come back as the
// number 5.
rt::Value NotificationContext::getConfiguration()
{
    const rt::Value answer = call(QStringLiteral("getConfiguration"));
    if (!answer.isString())
        return rt::Value::null();
    try {
        return rt::Json::parse(answer.stringValue());
    } catch (const rt::Error&) {
        return rt::Value::null();
    }
}

bool NotificationContext::setConfiguration(const rt::Value& options)
{
    return callTruth(QStringLiteral("setConfiguration"), {json(options)});
}

bool NotificationContext::connect(const rt::Value& options)
{
    return callTruth(QStringLiteral("connect"), {json(options)});
}

bool NotificationContext::disconnect(const rt::Value& options)
{
    return callTruth(QStringLiteral("disconnect"), {json(options)});
}

// The payload's type alone picks the native function: "5" goes to publishText, the number 5 to
// publishBinary. The payload is handed over as it is; only the options become JSON text.
bool NotificationContext::publish(const QString& topic, const rt::Value& payload, const rt::Value& options)
{
    return callTruth(payload.isString() ? QStringLiteral("publishText") : QStringLiteral("publishBinary"),
                     {topic, payload, json(options)});
}

bool NotificationContext::subscribe(const QString& topic, const rt::Value& options)
{
    return callTruth(QStringLiteral("subscribe"), {topic, json(options)});
}

bool NotificationContext::unsubscribe(const QString& topic, const rt::Value& options)
{
    return callTruth(QStringLiteral("unsubscribe"), {topic, json(options)});
}

void NotificationContext::notify(const QString& title, const QString& text, unsigned number,
                                 const kernel::notification::NotificationDefaultsPtr& defaults, const QString& icon)
{
    // Stays empty when there are no defaults, so the native call has five arguments in either
    // case.
    rt::ValueList values;
    if (defaults)
        for (const int value : defaults->defaultValues())
            values.push_back(value);
    // Wrapping the values in one Array keeps them a single argument instead of spreading them over
    // the argument list. The native answer is dropped.
    call(QStringLiteral("notify"), {title, text, number, rt::Value(rt::Array::create(std::move(values))), icon});
}

// Overrides the base's event factory, so the type and data pass through unchanged and only the
// class of the event differs.
rt::EventPtr NotificationContext::createEvent(const QString& type, const rt::Value& data, const rt::Value& context,
                                              bool bubbles, bool cancelable)
{
    return rt::make<kernel::notification::NotificationEvent>(type, data, context, bubbles, cancelable);
}

} // namespace os::device::extension::android::notification
