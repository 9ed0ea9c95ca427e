#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Group;
}

namespace qiv::vesk::selfmedia::view {

class RelatedContent;

// A row of the related-posts screen, 140 high: `rotatedContainer` holding
// the body `informationRendererContent` over a separator line.
//
// A tap on the body's tag list opens the posts of a tag (the tapped chip's,
// or the post's first tag when the tap lands beside the chips) and stops
// there, so the post page does not open under the tag screen; a post without
// tags opens nothing for such a tap. Any other tap raises "itemClick" with
// the post on the owning list and goes on to the list.
class SelfMediaRelatedRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr double ITEM_HEIGHT = 140;

    SelfMediaRelatedRenderer();
    ~SelfMediaRelatedRenderer() override;

    const std::shared_ptr<tk::Group>& rotatedContainer() const { return m_rotatedContainer; }
    const std::shared_ptr<RelatedContent>& informationRendererContent() const { return m_content; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Group> m_rotatedContainer;
    std::shared_ptr<RelatedContent> m_content;
};

} // namespace qiv::vesk::selfmedia::view
