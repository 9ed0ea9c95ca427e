/*
 * An event subclass that adds no state of its own: the runtime can build it from loose arguments,
 * and clone() makes a separate object with the same type and flags.
 */
#include "os/mobile/media/WebViewLocalEvent.h"

#include "rt/core/Class.h"

namespace os::mobile::media {

RT_DEFINE_CLASS(WebViewLocalEvent, "os.mobile.media::WebViewLocalEvent", b)
{
    b.base<rt::Event>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // An index past the end reads as an empty Value, so a call with the type alone still
        // works.
        const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : rt::Value(); };
        return rt::make<WebViewLocalEvent>(arg(0).toString(), arg(1).toBoolean(), arg(2).toBoolean());
    });
}

WebViewLocalEvent::WebViewLocalEvent(QString type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable)
{
}

rt::EventPtr WebViewLocalEvent::clone() const
{
    return rt::make<WebViewLocalEvent>(type(), bubbles(), cancelable());
}

} // namespace os::mobile::media
