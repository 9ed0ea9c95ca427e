#include "os/zarn/audit/AuditController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"

namespace os::zarn::audit {

RT_DEFINE_CLASS(AuditController, "os.zarn.audit::AuditController", b)
{
    b.base<rt::EventDispatcher>()
        .property("userId", &AuditController::userId, &AuditController::setUserId)
        .property("client", &AuditController::client)
        .method("init", &AuditController::init)
        .method("dispatchViewOpenEvent", [](AuditController& audit, const rt::ValueList& a) {
            const auto at = [&a](std::size_t i) { return i < a.size() ? a[i] : rt::Value::null(); };
            audit.dispatchViewOpenEvent(at(0), at(1), at(2), at(3), at(4), at(5));
            return rt::Value();
        });
}

void AuditController::init(const rt::Value& client)
{
    m_client = client;
}

void AuditController::dispatchViewOpenEvent(const rt::Value& userId, const rt::Value& view, const rt::Value& context,
                                            const rt::Value& domain, const rt::Value& classification,
                                            const rt::Value& type)
{
    if (view.isNullish())
        throw rt::ArgumentError(QStringLiteral("An opened view is needed for the audit."));
    if (m_client.isNullish())
        throw rt::IllegalOperationError(QStringLiteral("The audit has no client."));
    const auto record = rt::PlainObject::create({
        {QStringLiteral("clientId"), m_client.get(QStringLiteral("clientId"))},
        {QStringLiteral("context"), context},
        {QStringLiteral("path"), view.get(QStringLiteral("name"))},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("domain"), domain.isNullish() ? m_client.get(QStringLiteral("domain")) : domain},
        {QStringLiteral("classification"),
         classification.isNullish() ? m_client.get(QStringLiteral("classification")) : classification},
        {QStringLiteral("type"), type},
    });
    if (const auto bus = ui::Surface::applicationController())
        bus->dispatchEvent(rt::make<kernel::event::ActionEvent>(VIEW_OPENED, rt::Value(record)));
}

} // namespace os::zarn::audit
