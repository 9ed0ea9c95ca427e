/*
 * Creates a vertical layout and installs it as the group's layout at construction, so the padding
 * values set here, like the gap and alignments, are stored in that layout and not in the group.
 */
#include "tk/containers/VGroup.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(VGroup, "tk.containers::VGroup", b)
{
    b.base<Group>()
        .property("gap", &VGroup::gap, &VGroup::setGap)
        .property("horizontalAlign", &VGroup::horizontalAlign, &VGroup::setHorizontalAlign)
        .property("verticalAlign", &VGroup::verticalAlign, &VGroup::setVerticalAlign);
}

VGroup::VGroup() : m_vertical(rt::make<VerticalLayout>())
{
    setLayout(m_vertical);
}

void VGroup::setPaddings(double left, double top, double right, double bottom)
{
    m_vertical->setPaddingLeft(left);
    m_vertical->setPaddingTop(top);
    m_vertical->setPaddingRight(right);
    m_vertical->setPaddingBottom(bottom);
}

} // namespace tk
