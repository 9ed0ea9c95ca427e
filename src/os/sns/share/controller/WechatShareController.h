#pragma once

#include "os/sns/share/core/ShareController.h"

#include <QImage>

namespace os::sns::share::controller {

// Shares to the messaging app through the messaging-SDK context, to the
// scene `shareTo` (SnsContext::WXSceneTimeline by default). A "text" share
// sends the content alone (sendText); any other type loads the picture at
// `imageURL`, compresses it (a small JPEG under "compressedImage/") and
// sends a link message (sendUrl: title, content as description, pageURL as
// link, the compressed picture as thumbnail). The compressed file is
// deleted once it was sent or could not be read back. A picture that fails
// to load ends the share silently; the SDK's answer is not examined and no
// notice or event follows.
class WechatShareController : public core::ShareController {
    RT_OBJECT
public:
    WechatShareController();
    ~WechatShareController() override;

    int shareTo() const { return m_shareTo; }
    void setShareTo(int scene);

protected:
    void doShare() override;

private:
    void send(const QImage& thumbnail);

    int m_shareTo;
};

} // namespace os::sns::share::controller
