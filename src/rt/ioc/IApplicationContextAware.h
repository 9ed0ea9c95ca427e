#pragma once

#include "rt/ioc/IApplicationContext.h"

namespace rt::ioc {

// An object that is handed an application context to work with.
class IApplicationContextAware {
    RT_INTERFACE
public:
    virtual ~IApplicationContextAware() = default;

    virtual IApplicationContextPtr applicationContext() = 0;
    virtual void setApplicationContext(IApplicationContextPtr context) = 0;
};

} // namespace rt::ioc
