#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Tells whether it is kept when hidden ("never": never destroyed).
// No event announces a change.
class ICacheable {
    RT_INTERFACE
public:
    virtual ~ICacheable() = default;

    virtual QString destructionPolicy() const = 0;
    virtual void setDestructionPolicy(const QString& destructionPolicy) = 0;
};

} // namespace os::kernel::lang
