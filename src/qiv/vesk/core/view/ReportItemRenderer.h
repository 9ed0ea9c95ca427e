#pragma once

#include "tk/lists/ItemRenderer.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Group;
class Label;
} // namespace tk
namespace os::ui::control {
class ImageContentDisplay;
}

namespace qiv::vesk::core::view {

class UserIcon;
class VideoButton;

// A row of a listener report list: the submitter's icon beside the body
// (`contentGroup`): name and floor ("n楼"), time ("MM-DD JJ:NN"), text, one
// picture (`imageContentDisplay`) and one voice clip (`videoButton` with the
// clip's name), a line under the row. Every value is worked out again from
// the row's own report (a report object or a plain object of its keys) when
// it is given one, at the next commit; a row given no report keeps its look.
//
// The floor is the number of reports in the owning list less the row's index
// (the top row n, the bottom 1), 0 without reports. The attachment document
// in `data` is read element by element: the kind of each attachment comes
// from its `type`, and the last picture and the last clip win; a document
// that is empty or not well-formed shows no attachment. The picture loads at
// once, from the local copy below `localURI` when there is one; a tap on it
// opens it full screen. The clip plays from the file server + `voiceUrl`.
class ReportItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString TIME_PATTERN = QStringLiteral("MM-DD JJ:NN");

    ReportItemRenderer();
    ~ReportItemRenderer() override;

    const QString& localURI() const { return m_localURI; }
    void setLocalURI(const QString& uri) { m_localURI = uri; }
    int sortIndex() const { return m_sortIndex; }
    bool showLabel() const { return m_showLabel; }
    bool showImage() const { return m_showImage; }
    bool showVoice() const { return m_showVoice; }
    const QString& remoteURI() const { return m_remoteURI; }
    const QString& voiceUrl() const { return m_voiceUrl; }
    const QString& voiceLabel() const { return m_voiceLabel; }

    const std::shared_ptr<UserIcon>& userIcon() const { return m_userIcon; }
    const std::shared_ptr<tk::Label>& lblName() const { return m_lblName; }
    const std::shared_ptr<tk::Label>& lblTime() const { return m_lblTime; }
    const std::shared_ptr<tk::Label>& lblContent() const { return m_lblContent; }
    const std::shared_ptr<tk::Label>& lblVoice() const { return m_lblVoice; }
    const std::shared_ptr<tk::Label>& lblFloor() const { return m_lblFloor; }
    const std::shared_ptr<tk::Group>& contentGroup() const { return m_contentGroup; }
    const std::shared_ptr<os::ui::control::ImageContentDisplay>& imageContentDisplay() const
    {
        return m_imageContentDisplay;
    }
    const std::shared_ptr<VideoButton>& videoButton() const { return m_videoButton; }

    void setItemIndex(int index) override;

protected:
    void createChildren() override;
    void dataChanged() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void readAttachments(const QString& document);
    void imageClicked(const rt::EventPtr& event);

    QString m_localURI;
    int m_sortIndex = 0;
    bool m_showLabel = false;
    bool m_showImage = false;
    bool m_showVoice = false;
    QString m_remoteURI;
    QString m_voiceUrl;
    QString m_voiceLabel;

    std::shared_ptr<UserIcon> m_userIcon;
    std::shared_ptr<tk::Label> m_lblName;
    std::shared_ptr<tk::Label> m_lblTime;
    std::shared_ptr<tk::Label> m_lblContent;
    std::shared_ptr<tk::Label> m_lblVoice;
    std::shared_ptr<tk::Label> m_lblFloor;
    std::shared_ptr<tk::Group> m_contentGroup;
    std::shared_ptr<tk::Group> m_voiceGroup;
    std::shared_ptr<os::ui::control::ImageContentDisplay> m_imageContentDisplay;
    std::shared_ptr<VideoButton> m_videoButton;
    std::shared_ptr<rt::DateFormatter> m_df;
};

} // namespace qiv::vesk::core::view
