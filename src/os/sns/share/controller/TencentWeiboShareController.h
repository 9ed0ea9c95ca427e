#pragma once

#include "os/sns/share/core/ShareController.h"

namespace os::sns::share::controller {

// Posts on the second microblog service by a plain form POST to "/api/t/add"
// below the setting SnsSettings::TENCENT_BASE, only for an entry that holds
// a `token` (otherwise nothing happens). The fields, in order: format "xml",
// oauth_consumer_key (appKey), access_token (token), openid (the `openId`
// of the entry's `options`; empty without them), oauth_version "2.a", scope
// "all", content (content + pageURL), clientip (the setting
// SnsSettings::CLIENT_IP). A reply whose `root` element's `errcode` is "0":
// the notice "微博分享成功" and "shareSuccess" ("微博已经发布成功"); any other
// reply and an HTTP failure: the notice "微博分享失败,请重试" and
// "shareFault" with the same text.
class TencentWeiboShareController : public core::ShareController {
    RT_OBJECT
public:
    static inline const QString ADD_PATH = QStringLiteral("/api/t/add");
    static inline const QString SUCCESS_NOTICE = QStringLiteral("微博分享成功");
    static inline const QString FAULT_NOTICE = QStringLiteral("微博分享失败,请重试");
    static inline const QString SUCCESS_DATA = QStringLiteral("微博已经发布成功");

    TencentWeiboShareController();
    ~TencentWeiboShareController() override;

protected:
    void doShare() override;

private:
    void answer(bool ok, const QByteArray& body);
};

} // namespace os::sns::share::controller
