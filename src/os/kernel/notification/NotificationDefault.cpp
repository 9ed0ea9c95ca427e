/*
 * Gives the notification effect its class record, with a read-only "value" and a factory.
 */
#include "os/kernel/notification/NotificationDefault.h"

#include "rt/core/Class.h"

namespace os::kernel::notification {

RT_DEFINE_CLASS(NotificationDefault, "os.kernel.notification::NotificationDefault", b)
{
    b.base<rt::Object>().property("value", &NotificationDefault::value).factory([](const rt::ValueList& args) {
        // Without an argument the value is 0. An object made here is never identical to a shared
        // instance, even with an equal value.
        return rt::make<NotificationDefault>(args.empty() ? 0 : args[0].toInt());
    });
}

} // namespace os::kernel::notification
