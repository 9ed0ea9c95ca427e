/*
 * Carries the page's payload beside the usual event type and flags, built either from C++ or from
 * a dynamic argument list through the registered factory.
 */
#include "os/mobile/media/WebViewEvent.h"

#include "rt/core/Class.h"

namespace os::mobile::media {

RT_DEFINE_CLASS(WebViewEvent, "os.mobile.media::WebViewEvent", b)
{
    b.base<rt::Event>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : rt::Value(); };
            // A missing payload becomes null here, matching the constructor's default, instead of
            // the plain `rt::Value()` that `arg` would give.
            return rt::make<WebViewEvent>(arg(0).toString(), args.size() > 1 ? args[1] : rt::Value::null(),
                                          arg(2).toBoolean(), arg(3).toBoolean());
        })
        .field("domLoadedData", &WebViewEvent::domLoadedData);
}

WebViewEvent::WebViewEvent(QString type, rt::Value domLoadedData, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), domLoadedData(std::move(domLoadedData))
{
}

rt::EventPtr WebViewEvent::clone() const
{
    return rt::make<WebViewEvent>(type(), domLoadedData, bubbles(), cancelable());
}

} // namespace os::mobile::media
