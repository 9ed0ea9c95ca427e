#pragma once

#include "os/sns/share/core/ShareController.h"

namespace os::sns::util {
class MicroblogClient;
}

namespace os::sns::share::controller {

// Posts a status on the microblog service through its API client (made on
// the first share with the entry's key, secret and token, and kept). A "text"
// share calls "2/statuses/update" by POST with `status` = content + pageURL;
// any other type downloads `imageURL` first and posts the status with that
// picture ("2/statuses/upload"); a failed download ends the share silently.
// A result: the notice "微博分享成功" and "shareSuccess" ("微博已经发布成功");
// an error: the notice "微博分享失败,请重试" and "shareFault" ("调用失败").
class SinaShareController : public core::ShareController {
    RT_OBJECT
public:
    static inline const QString SUCCESS_NOTICE = QStringLiteral("微博分享成功");
    static inline const QString FAULT_NOTICE = QStringLiteral("微博分享失败,请重试");
    static inline const QString SUCCESS_DATA = QStringLiteral("微博已经发布成功");
    static inline const QString FAULT_DATA = QStringLiteral("调用失败");

    SinaShareController();
    ~SinaShareController() override;

    const std::shared_ptr<util::MicroblogClient>& client() const { return m_client; }

protected:
    void doShare() override;

private:
    void resultHandler(const rt::EventPtr& event);
    void errorHandler(const rt::EventPtr& event);

    std::shared_ptr<util::MicroblogClient> m_client;
};

} // namespace os::sns::share::controller
