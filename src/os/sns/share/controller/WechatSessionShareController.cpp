/*
 * Presets the scene of WechatShareController to the session scene and leaves the rest of the
 * sharing to it.
 */
#include "os/sns/share/controller/WechatSessionShareController.h"

#include "os/device/extension/sns/SnsContext.h"
#include "rt/core/Class.h"

namespace os::sns::share::controller {

RT_DEFINE_CLASS(WechatSessionShareController, "os.sns.share.controller::WechatSessionShareController", b)
{
    b.base<WechatShareController>();
}

WechatSessionShareController::WechatSessionShareController()
{
    // Replaces the timeline scene that the base constructor has just set.
    setShareTo(device::extension::sns::SnsContext::WXSceneSession);
}

WechatSessionShareController::~WechatSessionShareController() = default;

} // namespace os::sns::share::controller
