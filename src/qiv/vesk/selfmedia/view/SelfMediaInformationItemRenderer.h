#pragma once

#include "qiv/vesk/core/view/RotatedItemRenderer.h"

namespace tk {
class Group;
}

namespace qiv::vesk::selfmedia::view {

class SelfMediaInformationContent;
class SelfMediaInformationRendererTitle;

// A row of the chat channel: the author strip `iconClick` over
// `rotatedContainer`, which holds the body (`informationRendererContent`)
// and is what the row tilts. A tap is read by the element it landed on:
//
// - the related-posts button ("linkButton"): the author's posts
//   (SelfMediaRelatedView by author, titled with the post's `alias`);
// - the author strip ("iconClick"): the cinema page when the post's
//   `personId` is the cinema account's, nothing for any other author;
// - a chip's label ("lbl"): nothing here, the chip opens its tag;
// - anything else: the thumbnail's loaded picture goes into the post's
//   `url` (null before it loads), then "itemClick" with the post.
class SelfMediaInformationItemRenderer : public core::view::RotatedItemRenderer {
    RT_OBJECT
public:
    static inline const QString ICON_CLICK = QStringLiteral("iconClick");
    static inline const QString CINEMA_PERSON = QStringLiteral("111111");

    SelfMediaInformationItemRenderer();
    ~SelfMediaInformationItemRenderer() override;

    const std::shared_ptr<SelfMediaInformationRendererTitle>& iconClick() const { return m_title; }
    const std::shared_ptr<tk::Group>& rotatedContainer() const { return m_rotatedContainer; }
    const std::shared_ptr<SelfMediaInformationContent>& informationRendererContent() const { return m_content; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<SelfMediaInformationRendererTitle> m_title;
    std::shared_ptr<tk::Group> m_rotatedContainer;
    std::shared_ptr<SelfMediaInformationContent> m_content;
};

} // namespace qiv::vesk::selfmedia::view
