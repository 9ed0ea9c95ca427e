#pragma once

#include "rt/core/Object.h"
#include "tk/graphics/FillStyle.h"

#include <QRectF>

namespace tk {

// A fill of the model (solid colour, gradient, bitmap), resolved for a shape
// whose local bounds are known only when it is painted.
class IFill {
    RT_INTERFACE
public:
    virtual ~IFill() = default;

    virtual FillStyle fillStyle(const QRectF& bounds) const = 0;
};

using IFillPtr = std::shared_ptr<IFill>;

} // namespace tk
