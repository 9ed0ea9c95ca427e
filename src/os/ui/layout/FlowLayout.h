#pragma once

#include "os/ui/layout/Layout.h"

namespace os::ui::layout {

// Places a container's elements one after another from left to right at
// their preferred sizes, starting at (padding, padding), and starts a new
// row whenever the next element's right edge plus the padding would pass the
// container's width (the first element never moves down; one that ends
// exactly at the width less the padding stays in its row). A new row starts
// below the tallest element of the row before plus `verticalGap`; elements
// of a row stand `horizontalGap` apart. Every element is flowed, also one
// that takes no part in layout, after the base has placed the elements by
// their own constraints. The content size is the larger of that placing and
// the flowed extent, plus the padding right and below, so rows below the
// container's bottom can be scrolled to.
//
// Measured size: the base's, the elements where they stand (after a pass,
// where the flow put them). A pass that flows into another height than was
// measured asks for a new measure, so a container in a column grows by its
// rows.
class FlowLayout : public Layout {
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

    void updateDisplayList(double width, double height) override;

protected:
    void updateDisplayListWithConstraints(double width, double height) override;

private:
    void invalidateTargetDisplayList() const;

    double m_padding = 0;
    double m_horizontalGap = 6;
    double m_verticalGap = 6;
    // The bottom of the last flow, without the padding.
    double m_flowHeight = 0;
    // The height a new measure was last asked for (NaN: none).
    double m_remeasuredFor = NaN;
};

} // namespace os::ui::layout
