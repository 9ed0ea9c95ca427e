/*
 * Hands the web view, its two event classes and its page bridge to the runtime's class registry in
 * one call.
 */
#include "os/mobile/media/MediaClasses.h"

#include "os/mobile/media/WebView.h"
#include "os/mobile/media/WebViewEvent.h"
#include "os/mobile/media/WebViewExternal.h"
#include "os/mobile/media/WebViewLocalEvent.h"
#include "rt/core/Class.h"

namespace os::mobile::media {

void registerMediaClasses()
{
    rt::registerClasses<WebView, WebViewEvent, WebViewExternal, WebViewLocalEvent>();
}

} // namespace os::mobile::media
