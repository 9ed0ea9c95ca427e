#pragma once

#include "tk/containers/Group.h"

namespace tk {
class Rect;
class VideoPlayer;
} // namespace tk

namespace os::ui::collaboration::view {

// A video over the whole of its container: a dark backdrop (`backdrop`)
// under a video player (`videoPlayer`) that plays `source`, the video's
// full address. Any tap on it closes it through the view manager; the tap
// is heard before it reaches the player, so its own controls close it too.
class VideoDisplayView : public tk::Group {
    RT_OBJECT
public:
    VideoDisplayView();
    ~VideoDisplayView() override;

    const QString& source() const { return m_source; }
    void setSource(const QString& source);

    const std::shared_ptr<tk::Rect>& backdrop() const { return m_backdrop; }
    const std::shared_ptr<tk::VideoPlayer>& videoPlayer() const { return m_videoPlayer; }

private:
    void tapped(const rt::EventPtr& event);

    QString m_source;
    std::shared_ptr<tk::Rect> m_backdrop;
    std::shared_ptr<tk::VideoPlayer> m_videoPlayer;
};

using VideoDisplayViewPtr = std::shared_ptr<VideoDisplayView>;

} // namespace os::ui::collaboration::view
