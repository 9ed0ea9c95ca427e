/*
 * Flows a group's elements into rows and keeps the group's measured height in step with them.
 * Changing a gap or the padding only invalidates the display list; the next pass then places the
 * elements and leaves the flow's bottom in m_flowHeight, from which updateDisplayList decides
 * whether a new measure is needed.
 */
#include "os/ui/layout/FlowLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/IVisualElement.h"
#include "tk/core/Setter.h"

#include <cmath>

namespace os::ui::layout {

RT_DEFINE_CLASS(FlowLayout, "os.ui.layout::FlowLayout", b)
{
    b.base<Layout>()
        .property("padding", &FlowLayout::padding, &FlowLayout::setPadding)
        .property("horizontalGap", &FlowLayout::horizontalGap, &FlowLayout::setHorizontalGap)
        .property("verticalGap", &FlowLayout::verticalGap, &FlowLayout::setVerticalGap);
}

FlowLayout::FlowLayout() = default;

FlowLayout::~FlowLayout() = default;

void FlowLayout::invalidateTargetDisplayList() const
{
    // Without a target the new value is just stored, to be used by a later pass.
    if (tk::Group* group = target())
        group->invalidateDisplayList();
}

void FlowLayout::setPadding(double padding)
{
    if (tk::assign(m_padding, padding))
        invalidateTargetDisplayList();
}

void FlowLayout::setHorizontalGap(double gap)
{
    if (tk::assign(m_horizontalGap, gap))
        invalidateTargetDisplayList();
}

void FlowLayout::setVerticalGap(double gap)
{
    if (tk::assign(m_verticalGap, gap))
        invalidateTargetDisplayList();
}

void FlowLayout::updateDisplayListWithConstraints(double width, double /*height*/)
{
    tk::Group* group = target();
    double x = m_padding;
    double y = m_padding;
    double rowHeight = 0;
    // Starts afresh for each flow, whereas m_maxWidth and m_maxHeight keep their values and can
    // only grow here.
    m_flowHeight = 0;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        // Holds the virtual element for this iteration, so that the raw pointer stays valid.
        tk::IVisualElementPtr made;
        tk::ILayoutElement* element = nullptr;
        if (useVirtualLayout()) {
            made = group->getVirtualElementAt(i);
            element = made.get();
        } else {
            element = elementAt(i);
        }
        if (!element)
            continue;
        // NaN asks for the preferred size; this must come before the bounds are read.
        element->setLayoutBoundsSize(NaN, NaN);
        const double w = element->getLayoutBoundsWidth();
        const double h = element->getLayoutBoundsHeight();
        // With width 100, padding 5, gap 6 and elements 40 wide, the second ends at 91 and stays
        // (96 with padding); the third would start at 97, so it wraps.
        if (x + w + m_padding > width) {
            x = m_padding;
            if (i > 0) {
                y += rowHeight + m_verticalGap;
                rowHeight = 0;
            }
        }
        element->setLayoutBoundsPosition(x, y);
        m_maxWidth = std::max(m_maxWidth, x + w);
        m_maxHeight = std::max(m_maxHeight, y + h);
        if (inLayout(element))
            m_flowHeight = std::max(m_flowHeight, y + h);
        x += w + m_horizontalGap;
        rowHeight = std::max(rowHeight, h);
    }
    m_maxWidth += m_padding;
    m_maxHeight += m_padding;
}

void FlowLayout::updateDisplayList(double width, double height)
{
    Layout::updateDisplayList(width, height);
    tk::Group* group = target();
    if (!group || !std::isnan(group->explicitHeight()))
        return;
    // The rows at this width differ from those measured: measure again, once
    // for each new height (an element whose own constraints put it elsewhere
    // would otherwise ask on every pass).
    const double flowed = std::ceil(m_flowHeight);
    // Only the last height asked for is remembered, so returning to an earlier one can ask again.
    if (flowed != group->measuredHeight() && !(flowed == m_remeasuredFor)) {
        m_remeasuredFor = flowed;
        group->invalidateSize();
    }
}

} // namespace os::ui::layout
