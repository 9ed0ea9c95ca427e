/*
 * Pins the share scene to the timeline at construction and leaves the picture loading and sending
 * to the base class.
 */
#include "os/sns/share/controller/WechatTimelineShareController.h"

#include "os/device/extension/sns/SnsContext.h"
#include "rt/core/Class.h"

namespace os::sns::share::controller {

RT_DEFINE_CLASS(WechatTimelineShareController, "os.sns.share.controller::WechatTimelineShareController", b)
{
    b.base<WechatShareController>();
}

WechatTimelineShareController::WechatTimelineShareController()
{
    // Runs after the base constructor, so it replaces the scene set there.
    setShareTo(device::extension::sns::SnsContext::WXSceneTimeline);
}

WechatTimelineShareController::~WechatTimelineShareController() = default;

} // namespace os::sns::share::controller
