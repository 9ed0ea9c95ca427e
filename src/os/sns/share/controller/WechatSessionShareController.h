#pragma once

#include "os/sns/share/controller/WechatShareController.h"

namespace os::sns::share::controller {

// Shares to a chat (SnsContext::WXSceneSession).
class WechatSessionShareController : public WechatShareController {
    RT_OBJECT
public:
    WechatSessionShareController();
    ~WechatSessionShareController() override;
};

} // namespace os::sns::share::controller
