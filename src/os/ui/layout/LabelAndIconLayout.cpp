/*
 * Places a button's icon and caption through the toolkit's base layout, widening or narrowing the
 * given width when the icon has changed. Each pass finds the two elements anew, compares the
 * icon's width with the one kept from earlier, and hands the given or computed width to the base.
 */
#include "os/ui/layout/LabelAndIconLayout.h"

#include "rt/core/Class.h"
#include "tk/core/ILayoutElement.h"
#include "tk/text/Label.h"

namespace os::ui::layout {

RT_DEFINE_CLASS(LabelAndIconLayout, "os.ui.layout::LabelAndIconLayout", b)
{
    b.base<tk::LabelAndIconLayoutBase>();
}

LabelAndIconLayout::LabelAndIconLayout()
{
    setGap(GAP);
    setPaddingLeft(PADDING_X);
    setPaddingRight(PADDING_X);
    setPaddingTop(PADDING_Y);
    setPaddingBottom(PADDING_Y);
}

LabelAndIconLayout::~LabelAndIconLayout() = default;

void LabelAndIconLayout::findElements()
{
    // Looked up at every pass: elements found once would outlive an icon swap.
    m_labelElement = nullptr;
    m_iconElement = nullptr;
    for (int i = 0; i < elementCount(); ++i) {
        tk::ILayoutElement* element = elementAt(i);
        if (!element || !inLayout(element))
            continue;
        if (dynamic_cast<const tk::Label*>(element))
            m_labelElement = element;
        else
            m_iconElement = element;
    }
}

void LabelAndIconLayout::updateDisplayList(double width, double height)
{
    findElements();
    const double iconWidth = m_iconElement ? m_iconElement->getPreferredBoundsWidth() : 0;
    // The kept width starts as NaN, which differs from every number, so the first pass computes
    // the width too.
    if (width <= 0 || iconWidth != m_iconWidth) {
        m_iconWidth = iconWidth;
        const auto* label = dynamic_cast<const tk::Label*>(m_labelElement);
        const double labelWidth = label && !label->text().isEmpty() ? m_labelElement->getPreferredBoundsWidth() : 0;
        if (iconPlacement() == QLatin1String("left") || iconPlacement() == QLatin1String("right")) {
            const double between = labelWidth != 0 && iconWidth != 0 ? gap() : 0;
            // A caption of 40 and an icon of 16 with the default gap and paddings need 40 + 16 + 6
            // + 10 + 10 = 82; without the icon the gap drops out and 60 is left.
            width = labelWidth + iconWidth + between + paddingLeft() + paddingRight();
        }
    }
    tk::LabelAndIconLayoutBase::updateDisplayList(width, height);
}

} // namespace os::ui::layout
