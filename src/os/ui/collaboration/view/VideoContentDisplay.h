#pragma once

#include "tk/containers/Group.h"

namespace tk {
class Label;
}

namespace os::ui::collaboration::view {

// A chat message's video, as a small tappable item: one row with the video
// icon (`iconDisplay`) and the duration text (`during`, showing
// `duringTime`). playVideo() opens the full-screen VideoDisplayView into
// the shell's cover layer, playing straight from the file server (the
// application model's upload server + "/" + `remoteURI`); a video is never
// kept or read from a local copy, so `localURI` only travels with the
// message. Without a file server nothing opens. A press shows as opacity
// 0.5 until the pointer is released or leaves.
class VideoContentDisplay : public tk::Group {
    RT_OBJECT
public:
    VideoContentDisplay();
    ~VideoContentDisplay() override;

    const QString& remoteURI() const { return m_remoteURI; }
    void setRemoteURI(const QString& uri);
    const QString& localURI() const { return m_localURI; }
    void setLocalURI(const QString& uri);
    const QString& duringTime() const { return m_duringTime; }
    void setDuringTime(const QString& text);

    const std::shared_ptr<tk::Label>& iconDisplay() const { return m_iconDisplay; }
    const std::shared_ptr<tk::Label>& during() const { return m_during; }

    // The video's address on the file server; empty without one.
    QString remoteURL() const;

    void playVideo();

protected:
    void createChildren() override;

private:
    void pressed(const rt::EventPtr& event);
    void released(const rt::EventPtr& event);

    QString m_remoteURI;
    QString m_localURI;
    QString m_duringTime;
    std::shared_ptr<tk::Label> m_iconDisplay;
    std::shared_ptr<tk::Label> m_during;
};

using VideoContentDisplayPtr = std::shared_ptr<VideoContentDisplay>;

} // namespace os::ui::collaboration::view
