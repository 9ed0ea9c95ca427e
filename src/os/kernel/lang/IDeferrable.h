#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Tells when a container creates its children ("all": at once).
// No event announces a change.
class IDeferrable {
    RT_INTERFACE
public:
    virtual ~IDeferrable() = default;

    virtual QString creationPolicy() const = 0;
    virtual void setCreationPolicy(const QString& creationPolicy) = 0;
};

} // namespace os::kernel::lang
