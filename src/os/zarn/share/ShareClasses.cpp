/*
 * Makes the share classes known to the runtime by name. ShareContentVO's properties are listed
 * here because its header holds all the rest of it, while the list view and the controller are
 * only registered.
 */
#include "os/zarn/share/ShareClasses.h"

#include "os/zarn/share/ShareContentVO.h"
#include "os/zarn/share/ShareListView.h"
#include "os/zarn/share/ShareViewController.h"
#include "rt/core/Class.h"

namespace os::zarn::share {

RT_DEFINE_CLASS(ShareContentVO, "os.zarn.share::ShareContentVO", b)
{
    b.base<rt::Object>()
        .property("shareType", &ShareContentVO::shareType, &ShareContentVO::setShareType)
        .property("title", &ShareContentVO::title, &ShareContentVO::setTitle)
        .property("content", &ShareContentVO::content, &ShareContentVO::setContent)
        .property("pageURL", &ShareContentVO::pageURL, &ShareContentVO::setPageURL)
        .property("imageURL", &ShareContentVO::imageURL, &ShareContentVO::setImageURL)
        .property("bitmap", &ShareContentVO::bitmap, &ShareContentVO::setBitmap);
}

void registerShareClasses()
{
    // Each class named here needs its own RT_DEFINE_CLASS; the one for ShareContentVO stands
    // above.
    rt::registerClasses<ShareContentVO, ShareListView, ShareViewController>();
}

} // namespace os::zarn::share
