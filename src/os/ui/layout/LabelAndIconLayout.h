#pragma once

#include "tk/layouts/LabelAndIconLayoutBase.h"

#include <limits>

namespace tk {
class ILayoutElement;
}

namespace os::ui::layout {

// The layout of a button's icon and caption in the base button skin: the
// toolkit's label-and-icon layout (a gap of 6 and paddings of 10 left and
// right, 2 top and bottom unless the skin sets others). With the icon left
// or right, a pass given no width, or one that finds the icon's width
// changed, lays out in the width the pair needs: caption + icon + gap (only
// when both have a width) + the side paddings.
//
// The caption is the group's last text element in layout, the icon its last
// other one; both are looked up again at each pass, so an icon swapped in
// is the one measured and placed.
class LabelAndIconLayout : public tk::LabelAndIconLayoutBase {
    RT_OBJECT
public:
    static constexpr double GAP = 6;
    static constexpr double PADDING_X = 10;
    static constexpr double PADDING_Y = 2;

    LabelAndIconLayout();
    ~LabelAndIconLayout() override;

    void updateDisplayList(double width, double height) override;

    tk::ILayoutElement* labelElement() const { return m_labelElement; }
    tk::ILayoutElement* iconElement() const { return m_iconElement; }

private:
    void findElements();

    tk::ILayoutElement* m_labelElement = nullptr;
    tk::ILayoutElement* m_iconElement = nullptr;
    double m_iconWidth = std::numeric_limits<double>::quiet_NaN();
};

} // namespace os::ui::layout
