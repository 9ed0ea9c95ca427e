#pragma once

#include "tk/core/ILayoutElement.h"

#include <QPointF>

namespace tk {

// Sizing and placing one element by its own edge, centre, baseline and
// percent constraints, as the absolute layout does for every element (and
// the framework's layouts for the elements they keep no record of).
namespace constraintPlacement {

// The sizes gathered over the elements of one measuring pass.
struct Measure {
    double width = 0;
    double height = 0;
    double minWidth = 0;
    double minHeight = 0;
};

// Halves go up, towards positive infinity.
double roundHalfUp(double value);

// Grows the gathered sizes by the element where its constraints put it (else
// where it stands) at its preferred size, and at its minimum size along an
// axis its constraints fix.
void measure(const ILayoutElement& element, Measure& gathered);

// The end of a measuring pass: the preferred sizes at least the minimum
// ones, all rounded up.
void finish(Measure& gathered);

// Sizes and places the element within a target of `width` x `height`; answers
// its right and bottom edges.
QPointF place(ILayoutElement& element, double width, double height);

} // namespace constraintPlacement
} // namespace tk
