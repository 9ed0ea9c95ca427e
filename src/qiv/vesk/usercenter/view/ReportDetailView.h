#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace rt {
class ArrayCollection;
class DateFormatter;
} // namespace rt
namespace tk {
class Label;
class List;
} // namespace tk
namespace qiv::vesk::broadcast::view {
class ImageList;
}

namespace qiv::vesk::usercenter::view {

// One of the user's own reports ("播报"), its data a report row of the
// personal centre: the text and time, every picture of its attachment
// document in `fileList`, and every other attachment as a voice row in
// `attachmentList`, read once at creation. An item is {name, url, type,
// description}; pictures are those whose type is judged an image. A
// selected voice row is deselected on the next frame, so the same clip can
// be tapped again. A missing or malformed document lists nothing.
class ReportDetailView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("播报");

    ReportDetailView();
    ~ReportDetailView() override;

    const std::shared_ptr<rt::ArrayCollection>& images() const { return m_images; }
    const std::shared_ptr<rt::ArrayCollection>& voices() const { return m_voices; }
    const std::shared_ptr<tk::Label>& contentLabel() const { return m_contentLabel; }
    const std::shared_ptr<tk::Label>& timeLabel() const { return m_timeLabel; }
    const std::shared_ptr<broadcast::view::ImageList>& fileList() const { return m_fileList; }
    const std::shared_ptr<tk::List>& attachmentList() const { return m_attachmentList; }

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void readAttachments(const QString& document);
    void voiceChangeHandler(const rt::EventPtr& event);

    std::shared_ptr<rt::ArrayCollection> m_images;
    std::shared_ptr<rt::ArrayCollection> m_voices;
    std::shared_ptr<tk::Label> m_contentLabel;
    std::shared_ptr<tk::Label> m_timeLabel;
    std::shared_ptr<broadcast::view::ImageList> m_fileList;
    std::shared_ptr<tk::List> m_attachmentList;
    std::shared_ptr<rt::DateFormatter> m_df;
};

} // namespace qiv::vesk::usercenter::view
