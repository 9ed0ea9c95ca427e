#pragma once

#include "qiv/vesk/core/view/RotatedItemRenderer.h"

namespace tk {
class Group;
}

namespace qiv::vesk::core::view {

class InformationRendererContent;
class InformationRendererTitle;

// A row of the Brevant article list: the header (InformationRendererTitle)
// over `rotatedContainer`, which holds the body
// (`informationRendererContent`) and is what the row tilts.
//
// A tap on the row, unless it lands on a control with the id "linkButton",
// stores the bitmap the thumbnail shows at that moment in the article's
// `url` (null while the picture has not loaded), where the article's page
// finds its share picture, and then raises "itemClick" with the article on
// the owning list.
class InformationItemRenderer : public RotatedItemRenderer {
    RT_OBJECT
public:
    InformationItemRenderer();
    ~InformationItemRenderer() override;

    bool showCategoryIcon() const { return m_showCategoryIcon; }
    void setShowCategoryIcon(bool show);
    const std::shared_ptr<InformationRendererTitle>& informationRendererTitle() const { return m_title; }
    const std::shared_ptr<tk::Group>& rotatedContainer() const { return m_rotatedContainer; }
    const std::shared_ptr<InformationRendererContent>& informationRendererContent() const { return m_content; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);

    bool m_showCategoryIcon = false;
    std::shared_ptr<InformationRendererTitle> m_title;
    std::shared_ptr<tk::Group> m_rotatedContainer;
    std::shared_ptr<InformationRendererContent> m_content;
};

} // namespace qiv::vesk::core::view
