#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Label;

// The standard look of form rows: the caption ("labelDisplay", LABEL_WIDTH
// wide, centred vertically) and to its right the content area
// ("contentGroup") across the rest of the row.
class FormItemSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double LABEL_WIDTH = 80;
    static constexpr double GAP = 8;

    FormItemSkin();
    ~FormItemSkin() override;

    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }
    const GroupPtr& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<Label> m_labelDisplay;
    GroupPtr m_contentGroup;
};

} // namespace tk
