// The class records of this folder's interfaces.
#include "rt/core/Class.h"
#include "tk/native/INativeWebView.h"
#include "tk/native/INativeWindowHost.h"

namespace tk {

RT_DEFINE_INTERFACE(INativeWebView, "tk.native::INativeWebView", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(INativeWindowHost, "tk.native::INativeWindowHost", b) {}

} // namespace tk
