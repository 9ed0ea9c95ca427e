/*
 * Creates a HorizontalLayout and installs it as the group's layout; the group's settings are read
 * from and written to that object, with no second copy to keep in step.
 */
#include "tk/containers/HGroup.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(HGroup, "tk.containers::HGroup", b)
{
    b.base<Group>()
        .property("gap", &HGroup::gap, &HGroup::setGap)
        .property("horizontalAlign", &HGroup::horizontalAlign, &HGroup::setHorizontalAlign)
        .property("verticalAlign", &HGroup::verticalAlign, &HGroup::setVerticalAlign);
}

HGroup::HGroup() : m_horizontal(rt::make<HorizontalLayout>())
{
    // Replaces the BasicLayout installed by the Group constructor and makes this group the target.
    setLayout(m_horizontal);
}

void HGroup::setPaddings(double left, double top, double right, double bottom)
{
    m_horizontal->setPaddingLeft(left);
    m_horizontal->setPaddingTop(top);
    m_horizontal->setPaddingRight(right);
    m_horizontal->setPaddingBottom(bottom);
}

} // namespace tk
