/*
 * Adds a fill to the stroked primitives: it follows the fill object's changes through the
 * inherited watch(), and gives subclasses the inset rectangle to draw in.
 */
#include "tk/primitives/FilledElement.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(FilledElement, "tk.primitives::FilledElement", b)
{
    b.base<StrokedElement>().noFactory().property("fill", &FilledElement::fill, &FilledElement::setFill);
}

FilledElement::FilledElement() = default;

FilledElement::~FilledElement() = default;

void FilledElement::setFill(const IFillPtr& fill)
{
    const IFillPtr old = m_fill;
    if (assign(m_fill, fill, Invalidation::Paint))
        watch(dynamic_cast<rt::Object*>(old.get()), dynamic_cast<rt::Object*>(fill.get()));
}

FillStyle FilledElement::fillStyle(const QRectF& bounds) const
{
    return m_fill ? m_fill->fillStyle(bounds) : FillStyle::none();
}

QRectF FilledElement::shapeRect() const
{
    const double inset = strokeInset();
    // Clamped so that a box thinner than its stroke gives an empty shape: width 1 with inset 2
    // yields 0, not -3.
    const double w = std::max(0.0, width() - 2 * inset);
    const double h = std::max(0.0, height() - 2 * inset);
    return QRectF(inset, inset, w, h);
}

} // namespace tk
