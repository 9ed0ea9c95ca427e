/*
 * Answers two operations with an echo of the call: the action's uri, the session's principal and
 * the context, as a record or as XML text. Both handlers go through authorise() before they build
 * anything; it throws for an action not granted and otherwise logs the run. The handlers capture
 * `this`, so the object must outlive the registry's use of them.
 */
#include "devserver/ComponentDestination.h"

#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"

namespace devserver {

ComponentDestination::ComponentDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, QStringLiteral("invokeAction"), [this](const rt::ValueList& arguments, Session& session) {
        const QString uri = rt::textArgument(arguments, 0);
        authorise(uri, session);
        return rt::Value(rt::PlainObject::create({{"action", rt::Value(uri)},
                                                  {"user", rt::Value(session.principal)},
                                                  {"context", rt::argumentOr(arguments, 1, rt::Value::null())}}));
    });
    destinations.add(NAME, QStringLiteral("invokeActionXML"), [this](const rt::ValueList& arguments, Session& session) {
        const QString uri = rt::textArgument(arguments, 0);
        // Runs before the context is parsed, so a granted call whose context then faults is still
        // listed in runs().
        authorise(uri, session);
        rt::XmlPtr context;
        try {
            context = rt::Xml::parse(rt::textArgument(arguments, 1));
        } catch (const rt::Error&) {
        }
        // A parse error leaves the context null, so it gets the same fault as a parsed node that
        // is no element.
        if (!context || !context->isElement())
            throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("the context is not XML"));
        const rt::XmlPtr result = rt::Xml::createElement(QStringLiteral("result"));
        result->setAttribute(QStringLiteral("action"), uri);
        result->setAttribute(QStringLiteral("user"), session.principal);
        result->appendChild(context);
        return rt::Value(result->toXMLString());
    });
    // Unsigned sessions are turned away before any handler runs.
    destinations.setSecured(NAME, true);
}

void ComponentDestination::authorise(const QString& uri, const Session& session)
{
    // A principal missing from GRANTS gets an empty list and so no action. user:qiv/demo asking
    // for CREATE_ORDER finds only LIST_ORDERS and faults.
    if (!session.authenticated() || !GRANTS.value(session.principal).contains(uri))
        throw ServiceException(QStringLiteral("Server.Authorization"),
                               QStringLiteral("the action is not granted to this user"));
    m_runs << session.principal + u' ' + uri;
}

} // namespace devserver
