/*
 * Offers the settings of a horizontal layout directly on a group, each accessor passing straight
 * through to the layout object made in the constructor.
 */
#pragma once

#include "tk/containers/Group.h"
#include "tk/layouts/HorizontalLayout.h"

namespace tk {

// A group laid out horizontally; the layout's settings are the group's.
class HGroup : public Group {
    RT_OBJECT
public:
    HGroup();

    // For settings that have no accessor here; the reference is good only as long as the layout
    // lives.
    HorizontalLayout& horizontalLayout() const { return *m_horizontal; }
    double gap() const { return m_horizontal->gap(); }
    void setGap(double gap) { m_horizontal->setGap(gap); }
    void setPaddings(double left, double top, double right, double bottom);
    const QString& horizontalAlign() const { return m_horizontal->horizontalAlign(); }
    void setHorizontalAlign(const QString& align) { m_horizontal->setHorizontalAlign(align); }
    const QString& verticalAlign() const { return m_horizontal->verticalAlign(); }
    void setVerticalAlign(const QString& align) { m_horizontal->setVerticalAlign(align); }

private:
    // The same object that setLayout received, kept under its concrete type so that the accessors
    // need no cast. It is set in the constructor and not reassigned in this class.
    std::shared_ptr<HorizontalLayout> m_horizontal;
};

} // namespace tk
