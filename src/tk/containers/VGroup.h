/*
 * Passes gap, alignment and padding calls on to a vertical layout that the group creates for
 * itself, keeping no copies of the values.
 */
#pragma once

#include "tk/containers/Group.h"
#include "tk/layouts/VerticalLayout.h"

namespace tk {

// A group laid out vertically; the layout's settings are the group's.
class VGroup : public Group {
    RT_OBJECT
public:
    VGroup();

    VerticalLayout& verticalLayout() const { return *m_vertical; }
    double gap() const { return m_vertical->gap(); }
    void setGap(double gap) { m_vertical->setGap(gap); }
    void setPaddings(double left, double top, double right, double bottom);
    const QString& horizontalAlign() const { return m_vertical->horizontalAlign(); }
    void setHorizontalAlign(const QString& align) { m_vertical->setHorizontalAlign(align); }
    const QString& verticalAlign() const { return m_vertical->verticalAlign(); }
    void setVerticalAlign(const QString& align) { m_vertical->setVerticalAlign(align); }

private:
    // Set by the constructor and not replaced here, so the accessors use it unchecked. They keep
    // addressing this object even if setLayout() is given another.
    std::shared_ptr<VerticalLayout> m_vertical;
};

} // namespace tk
