/*
 * Builds usage records that announce each field change and can be copied into plain records for
 * storing and sending. The constructor fills in what the record knows by itself, and the setters
 * route the rest through the property notifier. The registered properties and toRecord() list the
 * same field names separately, so a field added to one has to be added to the other by hand.
 */
#include "os/zarn/audit/AuditVO.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/events/PropertyNotifier.h"

#include <QUuid>

namespace os::zarn::audit {

RT_DEFINE_CLASS(AuditVO, "os.zarn.audit::AuditVO", b)
{
    b.base<rt::EventDispatcher>()
        .property("clientId", &AuditVO::clientId, &AuditVO::setClientId)
        .property("userId", &AuditVO::userId, &AuditVO::setUserId)
        .property("action", &AuditVO::action, &AuditVO::setAction)
        .property("uri", &AuditVO::uri, &AuditVO::setUri)
        .property("context", &AuditVO::context, &AuditVO::setContext)
        .property("endTime", &AuditVO::endTime, &AuditVO::setEndTime)
        .property("during", &AuditVO::during, &AuditVO::setDuring)
        .property("sendState", &AuditVO::sendState, &AuditVO::setSendState)
        .property("domain", &AuditVO::domain, &AuditVO::setDomain)
        .property("classification", &AuditVO::classification, &AuditVO::setClassification)
        .property("type", &AuditVO::type, &AuditVO::setType)
        .property("id", &AuditVO::id, &AuditVO::setId)
        .property("startTime", &AuditVO::startTime, &AuditVO::setStartTime)
        .property("version", &AuditVO::version, &AuditVO::setVersion);
}

// These fields are initialised directly, not through the setters, so building a record announces
// no change. The id is made here, before anything is sent, which lets an answer name the records
// it refers to.
AuditVO::AuditVO()
    : m_sendState(QStringLiteral("0")),
      m_id(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()),
      m_startTime(rt::toValue(rt::Date::create()))
{
    const auto app = ui::Surface::applicationController();
    // Without an application controller the version is null, so a record can still be made.
    m_version = app ? rt::Value(app->version()) : rt::Value::null();
}

void AuditVO::change(rt::Value& field, const rt::Value& value, const char* name)
{
    rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
}

// `during` is a plain double, so it cannot pass through change(), which takes a Value field; the
// notifier is called directly instead.
void AuditVO::setDuring(double value)
{
    rt::PropertyNotifier::propertyChange(*this, m_during, value, QStringLiteral("during"));
}

rt::Value AuditVO::toRecord() const
{
    // The names are written out rather than read from the class, so they must stay equal to the
    // registered property names.
    return rt::Value(rt::PlainObject::create({
        {QStringLiteral("clientId"), m_clientId},
        {QStringLiteral("userId"), m_userId},
        {QStringLiteral("action"), m_action},
        {QStringLiteral("uri"), m_uri},
        {QStringLiteral("context"), m_context},
        {QStringLiteral("endTime"), m_endTime},
        {QStringLiteral("during"), rt::Value(m_during)},
        {QStringLiteral("sendState"), m_sendState},
        {QStringLiteral("domain"), m_domain},
        {QStringLiteral("classification"), m_classification},
        {QStringLiteral("type"), m_type},
        {QStringLiteral("id"), m_id},
        {QStringLiteral("startTime"), m_startTime},
        {QStringLiteral("version"), m_version},
    }));
}

} // namespace os::zarn::audit
