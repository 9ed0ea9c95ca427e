#pragma once

#include "os/sns/share/controller/WechatShareController.h"

namespace os::sns::share::controller {

// Shares to the user's timeline (SnsContext::WXSceneTimeline).
class WechatTimelineShareController : public WechatShareController {
    RT_OBJECT
public:
    WechatTimelineShareController();
    ~WechatTimelineShareController() override;
};

} // namespace os::sns::share::controller
