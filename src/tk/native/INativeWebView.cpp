#include "tk/INativeWebView.h"

namespace tk {

RT_DEFINE_INTERFACE(INativeWebView, "tk.media::INativeWebView", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace tk
