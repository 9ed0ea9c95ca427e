#pragma once

#include "tk/graphics/IFill.h"
#include "tk/primitives/StrokedElement.h"

namespace tk {

// A graphic primitive with an area: filled with its fill (nothing without
// one), then outlined by its stroke.
class FilledElement : public StrokedElement {
    RT_OBJECT
public:
    FilledElement();
    ~FilledElement() override;

    const IFillPtr& fill() const { return m_fill; }
    void setFill(const IFillPtr& fill);

    // The fill resolved for a shape with these bounds (none without a fill).
    FillStyle fillStyle(const QRectF& bounds) const;
    // The shape's rectangle in local space: the element's box, inset for the stroke.
    QRectF shapeRect() const;

private:
    IFillPtr m_fill;
};

} // namespace tk
