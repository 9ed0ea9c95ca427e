#pragma once

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/rpc/IService.h"

namespace rt {
class Logger;
}

namespace os::zarn::content {

// The base of the content controllers: `service`, the service every call of
// the controller goes to, injected by the hosting view (a different one is
// announced as "propertyChange", property "service"). A call the controller
// would make before a service was injected is not made; it is logged.
class BaseContentController : public ui::mvc::controller::Controller {
    RT_OBJECT
public:
    explicit BaseContentController(const rt::Value& view = rt::Value::null());

    const ui::rpc::IServicePtr& service() const { return m_service; }
    void setService(const ui::rpc::IServicePtr& service);

protected:
    // The service, or null after logging that `call` was not made for want of one.
    ui::rpc::IServicePtr serviceFor(const QString& call) const;
    // The name of the signed-in user (null when nobody signed in).
    static rt::Value userName();
    static const rt::Logger& logger();

private:
    ui::rpc::IServicePtr m_service;
};

} // namespace os::zarn::content
