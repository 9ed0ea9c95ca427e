/*
 * Makes the sign-in and sharing classes known to the runtime through a single call. The mobile
 * layer is registered first, then the sign-in classes, then the sharing classes, and last the tile
 * list and the microblog client. The function only lists types, so a new class of this layer has
 * to be added to one of the lists to be registered here.
 */
#include "os/sns/SnsClasses.h"

#include "os/mobile/MobileClasses.h"
#include "os/sns/oauth/controller/SinaOauthController.h"
#include "os/sns/oauth/controller/WechatOauthController.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/sns/oauth/model/OauthList.h"
#include "os/sns/oauth/view/OauthHtmlView.h"
#include "os/sns/share/controller/ShareViewController.h"
#include "os/sns/share/controller/SinaShareController.h"
#include "os/sns/share/controller/TencentWeiboShareController.h"
#include "os/sns/share/controller/WechatSessionShareController.h"
#include "os/sns/share/controller/WechatTimelineShareController.h"
#include "os/sns/share/core/ShareControllerFactory.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/sns/share/view/ShareList.h"
#include "os/sns/share/view/ShareListItemRenderer.h"
#include "os/sns/share/view/ShareListView.h"
#include "os/sns/util/MicroblogClient.h"
#include "os/sns/view/TileList.h"
#include "os/sns/view/TileListItemRenderer.h"
#include "rt/core/Class.h"

namespace os::sns {

void registerSnsClasses()
{
    mobile::registerMobileClasses();
    // The general types lead and the concrete ones follow: OauthController stands before
    // SinaOauthController and WechatOauthController, which derive from it.
    rt::registerClasses<oauth::core::IOauthModel, oauth::core::OauthModel, oauth::core::OauthController,
                        oauth::model::OauthList, oauth::view::OauthHtmlView, oauth::controller::SinaOauthController,
                        oauth::controller::WechatOauthController>();
    // WechatShareController has no include under its own name; its declaration arrives through one
    // of the other share headers, so take care when trimming the includes.
    rt::registerClasses<share::core::IShareController, share::core::ShareController,
                        share::core::ShareControllerFactory, share::controller::ShareViewController,
                        share::controller::SinaShareController, share::controller::TencentWeiboShareController,
                        share::controller::WechatShareController, share::controller::WechatTimelineShareController,
                        share::controller::WechatSessionShareController, share::model::ShareContentVO,
                        share::view::ShareList, share::view::ShareListItemRenderer, share::view::ShareListView>();
    rt::registerClasses<view::TileList, view::TileListItemRenderer, util::MicroblogClient>();
}

} // namespace os::sns
