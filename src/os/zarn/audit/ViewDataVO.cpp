/*
 * Describes one opened screen and fills in its time and user at creation. Later changes go through
 * the property notifier, so they can be observed, while the values set in the constructor are
 * written straight to the fields and announce nothing.
 */
#include "os/zarn/audit/ViewDataVO.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::audit {

RT_DEFINE_CLASS(ViewDataVO, "os.zarn.audit::ViewDataVO", b)
{
    b.base<rt::EventDispatcher>()
        .property("clientId", &ViewDataVO::clientId, &ViewDataVO::setClientId)
        .property("uri", &ViewDataVO::uri, &ViewDataVO::setUri)
        .property("context", &ViewDataVO::context, &ViewDataVO::setContext)
        .property("type", &ViewDataVO::type, &ViewDataVO::setType)
        .property("domain", &ViewDataVO::domain, &ViewDataVO::setDomain)
        .property("classification", &ViewDataVO::classification, &ViewDataVO::setClassification)
        .property("startTime", &ViewDataVO::startTime, &ViewDataVO::setStartTime)
        .property("userId", &ViewDataVO::userId, &ViewDataVO::setUserId);
}

ViewDataVO::ViewDataVO() : m_startTime(rt::toValue(rt::Date::create()))
{
    const auto app = ui::Surface::applicationController();
    const rt::Value principal = app ? app->principal() : rt::Value::null();
    // The principal is null when there is no application controller, and it may be null when there
    // is one; in both cases the user id stays null for the caller to set.
    if (!principal.isNullish())
        m_userId = principal.get(QStringLiteral("name"));
}

void ViewDataVO::change(rt::Value& field, const rt::Value& value, const char* name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
}

} // namespace os::zarn::audit
