#pragma once

#include "rt/core/Object.h"

namespace os::ui::core {

// Can be turned over in 3D (a screen flipped by its rotation adapter).
class IRotatable {
    RT_INTERFACE
public:
    virtual ~IRotatable() = default;

    virtual bool rotatable() const = 0;
    virtual void setRotatable(bool rotatable) = 0;
};

} // namespace os::ui::core
