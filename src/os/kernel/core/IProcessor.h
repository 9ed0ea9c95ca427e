#pragma once

#include "rt/core/Object.h"

namespace os::kernel::core {

// Processes items one at a time.
class IProcessor {
    RT_INTERFACE
public:
    virtual ~IProcessor() = default;

    virtual void process(const rt::Value& item) = 0;
};

} // namespace os::kernel::core
