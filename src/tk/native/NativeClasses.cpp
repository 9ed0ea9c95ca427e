/*
 * Passes the web view and window host interfaces, together with the stub and web engine classes,
 * to the runtime's class registration in one call.
 */
#include "tk/native/NativeClasses.h"

#include "rt/core/Class.h"
#include "tk/native/INativeWebView.h"
#include "tk/native/INativeWindowHost.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/native/StubNativeWindowHost.h"
#include "tk/native/WebEngineNativeWebView.h"

namespace tk {

void registerNativeClasses()
{
    rt::registerClasses<INativeWebView, StubNativeWebView, WebEngineNativeWebView, INativeWindowHost,
                        StubNativeWindowHost>();
}

} // namespace tk
