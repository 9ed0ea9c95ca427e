#pragma once

#include "os/ui/rpc/IServiceAware.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::rpc::local {

// The base of local (offline) service objects. A subclass offers one method
// per remote operation it can answer, registered under the operation's name
// (b.method("getUserXML", ...)), with the operation's arguments; the method
// returns the answer, returns an IOperation that will answer, or throws.
//
// The service owns its local object, so the object sees its service weakly.
class LocalServiceObject : public rt::EventDispatcher, public virtual IServiceAware {
    RT_OBJECT
public:
    LocalServiceObject();
    ~LocalServiceObject() override;

    IServicePtr service() const override { return m_service.lock(); }
    void setService(const IServicePtr& service) override { m_service = service; }

private:
    std::weak_ptr<IService> m_service;
};

using LocalServiceObjectPtr = std::shared_ptr<LocalServiceObject>;

} // namespace os::ui::rpc::local
