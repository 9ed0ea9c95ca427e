#pragma once

#include "tk/native/INativeWebView.h"

#include <functional>

namespace tk {

// Makes the platform's web views. Until an engine installs its maker, the
// views made are StubNativeWebView instances (pages never render), so that
// everything above runs on machines without a browser engine.
class NativeWebViewFactory {
public:
    using Maker = std::function<INativeWebViewPtr()>;

    NativeWebViewFactory() = delete;

    static INativeWebViewPtr create();
    // An empty maker brings the stub back.
    static void setMaker(Maker maker);
};

} // namespace tk
