/*
 * Holds the client record as an observable object and converts it to and from the plain record
 * that is stored and sent. Setters announce their changes, toRecord() writes the fields out, and
 * copyFrom() reads a stored record back through the setters. Both directions map an unset text to
 * null, so that it stays unset over a round trip.
 */
#include "os/zarn/controller/ClientVO.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::controller {

namespace {
// Only a null QString becomes null; an empty but non-null text is passed on as an empty text.
rt::Value text(const QString& value)
{
    return value.isNull() ? rt::Value::null() : rt::Value(value);
}

// The reverse of text(): a field that is missing or null in the record gives a null QString, not
// an empty one.
QString textOf(const rt::Value& record, const QString& name)
{
    const rt::Value value = record.get(name);
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

RT_DEFINE_CLASS(ClientVO, "os.zarn.controller::ClientVO", b)
{
    // Texts never set read as null, as they travel.
    const auto nullable = [](const QString& (ClientVO::*getter)() const) {
        // The member pointer is captured by value, because the returned getter is used after this
        // call to `nullable` has ended.
        return [getter](const ClientVO& c) { return text((c.*getter)()); };
    };
    b.base<rt::EventDispatcher>()
        .property("clientId", nullable(&ClientVO::clientId), &ClientVO::setClientId)
        .property("domain", nullable(&ClientVO::domain), &ClientVO::setDomain)
        .property("classification", nullable(&ClientVO::classification), &ClientVO::setClassification)
        .property("type", nullable(&ClientVO::type), &ClientVO::setType)
        .property("os", nullable(&ClientVO::os), &ClientVO::setOs)
        .property("createTime", &ClientVO::createTime, &ClientVO::setCreateTime)
        .property("applicationName", nullable(&ClientVO::applicationName), &ClientVO::setApplicationName)
        .property("version", nullable(&ClientVO::version), &ClientVO::setVersion)
        .property("registered", &ClientVO::registered, &ClientVO::setRegistered);
}

// As in the other setters, the field goes to propertyChange together with the new value, so the
// helper both stores and announces it. The name passed has to match the registered property.
void ClientVO::setClientId(const QString& clientId)
{
    rt::PropertyNotifier::propertyChange(*this, m_clientId, clientId, QStringLiteral("clientId"));
}

void ClientVO::setDomain(const QString& domain)
{
    rt::PropertyNotifier::propertyChange(*this, m_domain, domain, QStringLiteral("domain"));
}

void ClientVO::setClassification(const QString& classification)
{
    rt::PropertyNotifier::propertyChange(*this, m_classification, classification, QStringLiteral("classification"));
}

void ClientVO::setType(const QString& type)
{
    rt::PropertyNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void ClientVO::setOs(const QString& os)
{
    rt::PropertyNotifier::propertyChange(*this, m_os, os, QStringLiteral("os"));
}

void ClientVO::setCreateTime(const rt::Value& createTime)
{
    rt::PropertyNotifier::propertyChange(*this, m_createTime, createTime, QStringLiteral("createTime"));
}

void ClientVO::setApplicationName(const QString& applicationName)
{
    rt::PropertyNotifier::propertyChange(*this, m_applicationName, applicationName, QStringLiteral("applicationName"));
}

void ClientVO::setVersion(const QString& version)
{
    rt::PropertyNotifier::propertyChange(*this, m_version, version, QStringLiteral("version"));
}

void ClientVO::setRegistered(bool registered)
{
    rt::PropertyNotifier::propertyChange(*this, m_registered, registered, QStringLiteral("registered"));
}

// Each call builds a new object, so a caller may change a field of the result, as ClientController
// does with `registered`, without altering this one.
rt::Value ClientVO::toRecord() const
{
    return rt::Value(rt::PlainObject::create({
        {QStringLiteral("clientId"), text(m_clientId)},
        {QStringLiteral("domain"), text(m_domain)},
        {QStringLiteral("classification"), text(m_classification)},
        {QStringLiteral("type"), text(m_type)},
        {QStringLiteral("os"), text(m_os)},
        {QStringLiteral("createTime"), m_createTime},
        {QStringLiteral("applicationName"), text(m_applicationName)},
        {QStringLiteral("version"), text(m_version)},
        {QStringLiteral("registered"), rt::Value(m_registered)},
    }));
}

// The fields go through the setters, so listeners hear of a loaded record as of other changes.
// `registered` is not taken over: this object keeps its own value, and the stored flag only tells
// ClientController whether to send again.
void ClientVO::copyFrom(const rt::Value& stored)
{
    setClientId(textOf(stored, QStringLiteral("clientId")));
    setClassification(textOf(stored, QStringLiteral("classification")));
    setDomain(textOf(stored, QStringLiteral("domain")));
    setOs(textOf(stored, QStringLiteral("os")));
    const rt::Value createTime = stored.get(QStringLiteral("createTime"));
    // An undefined time is turned into null, so an absent time has one form in this object.
    setCreateTime(createTime.isNullish() ? rt::Value::null() : createTime);
    setApplicationName(textOf(stored, QStringLiteral("applicationName")));
    setVersion(textOf(stored, QStringLiteral("version")));
}

} // namespace os::zarn::controller
