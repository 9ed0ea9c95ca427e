#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

#include <limits>

namespace tk {

// The seven edge, centre and baseline constraints of a layout element.
enum class Constraint { Left, Right, Top, Bottom, HorizontalCenter, VerticalCenter, Baseline };

// What a layout reads and writes of each element it places. Sizes are in the
// parent's space: with postLayoutTransform the element's scale and rotation
// apply (the bounding box of the transformed rectangle), without it they do not.
// Unset values are NaN.
class ILayoutElement {
    RT_INTERFACE
public:
    virtual ~ILayoutElement() = default;

    virtual bool includeInLayout() const = 0;
    virtual double percentWidth() const = 0;
    virtual double percentHeight() const = 0;

    // The constraint as written (a number, a text such as "col1:10", or undefined).
    virtual rt::Value constraint(Constraint which) const = 0;
    // Its offset: the number, the part after ":" of a "name:offset" text; NaN when unset.
    virtual double constraintOffset(Constraint which) const = 0;
    // Distance from the element's top to its first text baseline.
    virtual double baselinePosition() const = 0;

    virtual double getPreferredBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getPreferredBoundsHeight(bool postLayoutTransform = true) const = 0;
    virtual double getMinBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getMinBoundsHeight(bool postLayoutTransform = true) const = 0;
    virtual double getMaxBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getMaxBoundsHeight(bool postLayoutTransform = true) const = 0;

    virtual double getLayoutBoundsX(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsY(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsHeight(bool postLayoutTransform = true) const = 0;
    // x and y of the bounds if the element had that size (NaN: preferred).
    virtual double getBoundsXAtSize(double width, double height, bool postLayoutTransform = true) const = 0;
    virtual double getBoundsYAtSize(double width, double height, bool postLayoutTransform = true) const = 0;

    // NaN for a dimension stands for the preferred size.
    virtual void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) = 0;
    virtual void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) = 0;
};

// Parses a constraint value: numbers as they are, "name:offset" texts by their
// offset, plain numeric texts as numbers; NaN for anything else.
double parseConstraintOffset(const rt::Value& value);

} // namespace tk
