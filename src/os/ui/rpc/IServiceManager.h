#pragma once

#include "os/ui/rpc/IServiceFactory.h"

namespace os::ui::rpc {

// Holds the two factories every service asks: the remote and the local one.
class IServiceManager {
    RT_INTERFACE
public:
    virtual ~IServiceManager() = default;

    virtual IServiceFactoryPtr remoteServiceFactory() const = 0;
    virtual void setRemoteServiceFactory(const IServiceFactoryPtr& factory) = 0;
    virtual IServiceFactoryPtr localServiceFactory() const = 0;
    virtual void setLocalServiceFactory(const IServiceFactoryPtr& factory) = 0;
};

using IServiceManagerPtr = std::shared_ptr<IServiceManager>;

} // namespace os::ui::rpc
