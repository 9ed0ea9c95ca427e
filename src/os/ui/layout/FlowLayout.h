#pragma once

#include "tk/layouts/LayoutBase.h"

namespace os::ui::layout {

// Places a container's elements one after another from left to right at
// their preferred sizes, starting at (padding, padding), and starts a new
// row whenever the next element's right edge plus the padding would pass the
// container's width (the first element never moves down; one that ends
// exactly at the width less the padding stays in its row). A new row starts
// below the tallest element of the row before plus `verticalGap`; elements
// of a row stand `horizontalGap` apart. Every element is flowed, also one
// that takes no part in other layouts. The content size is the flowed
// extent plus the padding right and below, so rows below the container's
// bottom can be scrolled to.
//
// Measured size: the flow at the container's present width (its elements'
// widest row before it has one), so a container in a column grows by its
// rows; a pass that finds more or fewer rows than measured asks for a new
// measure.
class FlowLayout : public tk::LayoutBase {
    RT_OBJECT
public:
    FlowLayout();
    ~FlowLayout() override;

    double padding() const { return m_padding; }
    void setPadding(double padding);
    double horizontalGap() const { return m_horizontalGap; }
    void setHorizontalGap(double gap);
    double verticalGap() const { return m_verticalGap; }
    void setVerticalGap(double gap);

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Extent {
        double width = 0;
        double height = 0;
    };
    // Flows the elements within `width` (NaN: one row); places them when `place`.
    Extent flow(double width, bool place) const;

    double m_padding = 0;
    double m_horizontalGap = 6;
    double m_verticalGap = 6;
};

} // namespace os::ui::layout
