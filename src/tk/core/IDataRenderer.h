#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace tk {

// An element that shows one data item (the renderers of data groups and lists).
class IDataRenderer {
    RT_INTERFACE
public:
    virtual ~IDataRenderer() = default;

    virtual rt::Value data() const = 0;
    virtual void setData(const rt::Value& data) = 0;
};

} // namespace tk
