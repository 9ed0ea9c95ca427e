#include "os/ui/layout/FlowLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/Setter.h"

#include <cmath>

namespace os::ui::layout {

RT_DEFINE_CLASS(FlowLayout, "os.ui.layout::FlowLayout", b)
{
    b.base<tk::LayoutBase>()
        .property("padding", &FlowLayout::padding, &FlowLayout::setPadding)
        .property("horizontalGap", &FlowLayout::horizontalGap, &FlowLayout::setHorizontalGap)
        .property("verticalGap", &FlowLayout::verticalGap, &FlowLayout::setVerticalGap);
}

FlowLayout::FlowLayout() = default;

FlowLayout::~FlowLayout() = default;

void FlowLayout::setPadding(double padding)
{
    if (tk::assign(m_padding, padding))
        invalidateTargetSizeAndDisplayList();
}

void FlowLayout::setHorizontalGap(double gap)
{
    if (tk::assign(m_horizontalGap, gap))
        invalidateTargetSizeAndDisplayList();
}

void FlowLayout::setVerticalGap(double gap)
{
    if (tk::assign(m_verticalGap, gap))
        invalidateTargetSizeAndDisplayList();
}

FlowLayout::Extent FlowLayout::flow(double width, bool place) const
{
    double x = m_padding;
    double y = m_padding;
    double rowHeight = 0;
    Extent extent;
    for (int i = 0; i < elementCount(); ++i) {
        tk::ILayoutElement* element = elementAt(i);
        if (!element)
            continue;
        const double w = element->getPreferredBoundsWidth();
        const double h = element->getPreferredBoundsHeight();
        if (place)
            element->setLayoutBoundsSize(w, h);
        if (i > 0 && !std::isnan(width) && x + w + m_padding > width) {
            x = m_padding;
            y += rowHeight + m_verticalGap;
            rowHeight = 0;
        }
        if (place)
            element->setLayoutBoundsPosition(x, y);
        extent.width = std::max(extent.width, x + w);
        extent.height = std::max(extent.height, y + h);
        x += w + m_horizontalGap;
        rowHeight = std::max(rowHeight, h);
    }
    extent.width += m_padding;
    extent.height += m_padding;
    return extent;
}

void FlowLayout::measure()
{
    tk::Group* group = target();
    if (!group)
        return;
    const double width = group->width() > 0 ? group->width() : NaN;
    const Extent extent = flow(width, false);
    group->setMeasuredWidth(std::ceil(extent.width));
    group->setMeasuredHeight(std::ceil(extent.height));
}

void FlowLayout::updateDisplayList(double width, double /*height*/)
{
    tk::Group* group = target();
    if (!group)
        return;
    const Extent extent = flow(width, true);
    group->setContentSize(std::ceil(extent.width), std::ceil(extent.height));
    // The rows at this width differ from those measured: measure again (at this width).
    if (std::isnan(group->explicitHeight()) && std::ceil(extent.height) != group->measuredHeight())
        group->invalidateSize();
}

} // namespace os::ui::layout
