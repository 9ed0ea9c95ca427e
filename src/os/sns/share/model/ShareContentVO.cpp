/*
 * Publishes the record's fields to the runtime under fixed names. ShareController::field() finds
 * "shareType", "content" and "pageURL" by these strings, so renaming one here without its readers
 * makes that field read as empty text, with no compile error to show it.
 */
#include "os/sns/share/model/ShareContentVO.h"

#include "rt/core/Class.h"

namespace os::sns::share::model {

RT_DEFINE_CLASS(ShareContentVO, "os.sns.share.model::ShareContentVO", b)
{
    b.base<rt::Object>()
        .property("shareType", &ShareContentVO::shareType, &ShareContentVO::setShareType)
        .property("title", &ShareContentVO::title, &ShareContentVO::setTitle)
        .property("content", &ShareContentVO::content, &ShareContentVO::setContent)
        .property("pageURL", &ShareContentVO::pageURL, &ShareContentVO::setPageURL)
        .property("siteURL", &ShareContentVO::siteURL, &ShareContentVO::setSiteURL)
        .property("imageURL", &ShareContentVO::imageURL, &ShareContentVO::setImageURL)
        .property("bitmapData", &ShareContentVO::bitmapData, &ShareContentVO::setBitmapData);
}

} // namespace os::sns::share::model
