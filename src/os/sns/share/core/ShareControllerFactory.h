#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::sns::oauth::core {
class IOauthModel;
}

namespace os::sns::share::core {

class IShareController;

// Makes the share controller of a target entry, by its `name`:
// "sinaWeibo", "wechat-timeline", "wechat-session", "tencentWeibo"; null for
// any other. The controller gets the entry as its `oauthModel`.
//
// Lifetime: a singleton until exit (rt::Singletons).
class ShareControllerFactory : public rt::Object {
    RT_OBJECT
public:
    static inline const QString SINA_WEIBO = QStringLiteral("sinaWeibo");
    static inline const QString WECHAT_TIMELINE = QStringLiteral("wechat-timeline");
    static inline const QString WECHAT_SESSION = QStringLiteral("wechat-session");
    static inline const QString TENCENT_WEIBO = QStringLiteral("tencentWeibo");

    static std::shared_ptr<ShareControllerFactory> getInstance();

    std::shared_ptr<IShareController> create(const std::shared_ptr<oauth::core::IOauthModel>& entry) const;
};

} // namespace os::sns::share::core
