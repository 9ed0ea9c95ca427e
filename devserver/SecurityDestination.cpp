#include "devserver/SecurityDestination.h"

#include "devserver/Session.h"

namespace devserver {

namespace {

QString textOf(const rt::ValueList& arguments, size_t index)
{
    return index < arguments.size() && !arguments[index].isNullish() ? arguments[index].toString() : QString();
}

} // namespace

QString SecurityDestination::defaultUserDocument()
{
    return QStringLiteral(
        "<user classification=\"user\" domain=\"qiv\" name=\"alice\" type=\"admin\" label=\"Alice\">"
        "<roles><role name=\"listener\" type=\"member\"><permissions>"
        "<permission type=\"navigation\" object=\"home\" action=\"open\"/></permissions></role></roles>"
        "<permission type=\"navigation\" object=\"home\" action=\"open\"/>"
        "<application name=\"vesk\" label=\"Vesk+\"/>"
        "</user>");
}

SecurityDestination::SecurityDestination(DestinationRegistry& destinations) : m_userDocument(defaultUserDocument())
{
    destinations.add(NAME, QStringLiteral("isAuthenticated"),
                     [](const rt::ValueList&, Session& session) { return rt::Value(session.authenticated()); });
    destinations.add(
        NAME, QStringLiteral("getUserXML"), [this, &destinations](const rt::ValueList& arguments, Session&) {
            m_lastGetUserXML = textOf(arguments, 3);
            return rt::Value(
                QString(m_userDocument).replace(DestinationRegistry::SERVER_VARIABLE, destinations.serverUrl()));
        });
    destinations.add(NAME, QStringLiteral("setUserXML"), [this](const rt::ValueList& arguments, Session&) {
        m_lastSetUserXML = textOf(arguments, 3);
        return rt::Value(true);
    });
    destinations.add(NAME, QStringLiteral("getUsersXML"), [this](const rt::ValueList&, Session&) {
        return rt::Value(QStringLiteral("<users>") + m_userDocument + QStringLiteral("</users>"));
    });
}

} // namespace devserver
