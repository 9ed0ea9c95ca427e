#pragma once

#include "qiv/vesk/core/view/RotatedItemRenderer.h"

namespace tk {
class Rect;
}

namespace qiv::vesk::topic {

class TopicRenderer;
class TopicRendererStick;

// A row of the topic column: the pinned form (`topicRendererStick`), the
// normal form (`topicRenderer`) and a separator line, stacked. The first row
// of the list shows the pinned form, every other row the normal form; both
// take the row's topic as their data.
//
// A tap anywhere on the row, unless it lands on a control with the id
// "linkButton", raises "itemClick" with the topic on the owning list.
class TopicItemRenderer : public core::view::RotatedItemRenderer {
    RT_OBJECT
public:
    TopicItemRenderer();
    ~TopicItemRenderer() override;

    bool showCategoryIcon() const { return m_showCategoryIcon; }
    void setShowCategoryIcon(bool show);
    const std::shared_ptr<TopicRendererStick>& topicRendererStick() const { return m_stick; }
    const std::shared_ptr<TopicRenderer>& topicRenderer() const { return m_normal; }
    // Whether the row shows the pinned form.
    bool pinned() const;

    void setItemIndex(int index) override;

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void showForm();
    void clickHandler(const rt::EventPtr& event);

    bool m_showCategoryIcon = false;
    std::shared_ptr<TopicRendererStick> m_stick;
    std::shared_ptr<TopicRenderer> m_normal;
    std::shared_ptr<tk::Rect> m_separator;
};

} // namespace qiv::vesk::topic
