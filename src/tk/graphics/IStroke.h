#pragma once

#include "rt/core/Object.h"
#include "tk/graphics/StrokeStyle.h"

namespace tk {

// A stroke of the model: how primitives outline their shapes.
class IStroke {
    RT_INTERFACE
public:
    virtual ~IStroke() = default;

    virtual StrokeStyle strokeStyle() const = 0;
    // The drawn width (0 is a hairline); primitives inset their shapes by half of it.
    virtual double weight() const = 0;
};

using IStrokePtr = std::shared_ptr<IStroke>;

} // namespace tk
