#pragma once

#include "rt/events/EventDispatcher.h"

#include <cmath>
#include <limits>

namespace tk {

class Group;
class ILayoutElement;

// Sizes and places the elements of a Group. The group calls measure() when
// it must be measured (the layout writes the group's measured sizes) and
// updateDisplayList(w, h) when its elements must be placed (the layout sets
// their layout-bounds size and position and the group's content size).
//
// The scroll positions live here so that a layout can react to (or report)
// every assignment; the group reads and writes them through its layout.
class LayoutBase : public rt::EventDispatcher {
    RT_OBJECT
public:
    LayoutBase();
    ~LayoutBase() override;

    // The group laid out (held weakly: the group owns its layout).
    Group* target() const { return m_target; }
    virtual void setTarget(Group* target);

    bool useVirtualLayout() const { return m_useVirtualLayout; }
    virtual void setUseVirtualLayout(bool use);
    // Layouts that always create every element answer false (only the
    // linear layouts place the elements in view alone).
    virtual bool virtualLayoutSupported() const { return false; }

    virtual void measure();
    virtual void updateDisplayList(double width, double height);
    // Asks the target to measure and lay out again.
    virtual void invalidateLayout();

    double horizontalScrollPosition() const { return m_horizontalScrollPosition; }
    double verticalScrollPosition() const { return m_verticalScrollPosition; }
    virtual void setHorizontalScrollPosition(double position);
    virtual void setVerticalScrollPosition(double position);

    // The scroll change that brings the element at `index` into view (zero
    // when it is in view or does not exist).
    virtual double getHorizontalScrollPositionDelta(int index) const;
    virtual double getVerticalScrollPositionDelta(int index) const;

    // An element was added to or removed from the target at an index.
    virtual void elementAdded(int /*index*/) {}
    virtual void elementRemoved(int /*index*/) {}
    // The elements were replaced wholesale: what a virtual layout learned of
    // their sizes no longer holds.
    virtual void clearVirtualLayoutCache() {}

protected:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // Number of the target's elements and the one at an index (null for
    // elements that are no layout elements, or that a virtual layout has not made).
    int elementCount() const;
    ILayoutElement* elementAt(int index) const;
    // The element takes part in layout.
    static bool inLayout(const ILayoutElement* element);
    void invalidateTargetSizeAndDisplayList() const;

private:
    Group* m_target = nullptr;
    bool m_useVirtualLayout = false;
    double m_horizontalScrollPosition = 0;
    double m_verticalScrollPosition = 0;
};

using LayoutBasePtr = std::shared_ptr<LayoutBase>;

} // namespace tk
