#pragma once

#include "os/ui/rpc/IService.h"

namespace os::ui::rpc {

// Holds the service it serves.
class IServiceAware {
    RT_INTERFACE
public:
    virtual ~IServiceAware() = default;

    virtual IServicePtr service() const = 0;
    virtual void setService(const IServicePtr& service) = 0;
};

} // namespace os::ui::rpc
