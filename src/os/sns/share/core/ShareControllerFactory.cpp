/*
 * Turns a signed-in target entry into the controller that can post to it, choosing the class by an
 * exact match on the entry's name. The caller receives the only lasting reference made here, so a
 * controller with a post under way must keep itself alive.
 */
#include "os/sns/share/core/ShareControllerFactory.h"

#include "os/sns/oauth/core/IOauthModel.h"
#include "os/sns/share/controller/SinaShareController.h"
#include "os/sns/share/controller/TencentWeiboShareController.h"
#include "os/sns/share/controller/WechatSessionShareController.h"
#include "os/sns/share/controller/WechatTimelineShareController.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::sns::share::core {

RT_DEFINE_CLASS(ShareControllerFactory, "os.sns.share.core::ShareControllerFactory", b)
{
    b.base<rt::Object>();
}

std::shared_ptr<ShareControllerFactory> ShareControllerFactory::getInstance()
{
    static std::shared_ptr<ShareControllerFactory> instance;
    if (!instance) {
        instance = rt::make<ShareControllerFactory>();
        // Registered once per created instance; the reset empties the static, and a later
        // getInstance() would build and register a new one.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

std::shared_ptr<IShareController>
ShareControllerFactory::create(const std::shared_ptr<oauth::core::IOauthModel>& entry) const
{
    if (!entry)
        return nullptr;
    const QString name = entry->name();
    std::shared_ptr<ShareController> made;
    // The comparison is case-sensitive: "wechat-session" gives the session controller, while
    // "Wechat-Session" matches no branch and leaves `made` null.
    if (name == SINA_WEIBO)
        made = rt::make<controller::SinaShareController>();
    else if (name == WECHAT_TIMELINE)
        made = rt::make<controller::WechatTimelineShareController>();
    else if (name == WECHAT_SESSION)
        made = rt::make<controller::WechatSessionShareController>();
    else if (name == TENCENT_WEIBO)
        made = rt::make<controller::TencentWeiboShareController>();
    if (made)
        made->setOauthModel(entry);
    return made;
}

} // namespace os::sns::share::core
