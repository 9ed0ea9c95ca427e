/*
 * Registers the web view interface as one that extends the event dispatcher.
 */
#include "tk/native/INativeWebView.h"

namespace tk {

RT_DEFINE_INTERFACE(INativeWebView, "tk.native::INativeWebView", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace tk
