/*
 * Holds the service that derived controllers send their calls to, and the lookups those calls
 * share. A derived controller asks serviceFor before each call and gives up on null, then passes
 * userName as an argument where the call needs the user.
 */
#include "os/zarn/content/BaseContentController.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/log/Log.h"

namespace os::zarn::content {

RT_DEFINE_CLASS(BaseContentController, "os.zarn.content::BaseContentController", b)
{
    b.base<ui::mvc::controller::Controller>().property("service", &BaseContentController::service,
                                                       &BaseContentController::setService);
}

BaseContentController::BaseContentController(const rt::Value& view) : Controller(view) {}

void BaseContentController::setService(const ui::rpc::IServicePtr& service)
{
    rt::PropertyNotifier::propertyChange(*this, m_service, service, QStringLiteral("service"));
}

ui::rpc::IServicePtr BaseContentController::serviceFor(const QString& call) const
{
    // The logger is named "content" for every controller, so the class name in the message tells
    // which one lacked its service.
    if (!m_service)
        logger().warn(QStringLiteral("{0}: no service was injected, '{1}' is not sent"), getClass().name(), call);
    return m_service;
}

rt::Value BaseContentController::userName()
{
    const auto app = ui::Surface::applicationController();
    // Before an application controller exists the user counts as not signed in.
    const rt::Value user = app ? app->principal() : rt::Value::null();
    return user.isNullish() ? rt::Value::null() : user.get(QStringLiteral("name"));
}

const rt::Logger& BaseContentController::logger()
{
    // Created on the first call and shared from then on.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("content"));
    return log;
}

} // namespace os::zarn::content
