/*
 * Answers the client's user-document calls from one stored XML text, which starts as the fixture.
 * The constructor registers a lambda for each operation; a getUserXML call fills in the server
 * address and then, on a signed-in session, passes the text through asPrincipal(). The get and set
 * calls keep their request text in members, and setUserXML leaves the stored document as it was.
 */
#include "devserver/SecurityDestination.h"

#include "devserver/Session.h"
#include "rt/core/Error.h"
#include "rt/xml/Xml.h"

namespace devserver {

namespace {

QString textOf(const rt::ValueList& arguments, size_t index)
{
    // A call may carry fewer arguments than the operation names; a missing or nullish one reads as
    // a null string.
    return index < arguments.size() && !arguments[index].isNullish() ? arguments[index].toString() : QString();
}

// The document with its root `user` element naming the signed-in principal
// ("classification:domain/name") instead of the fixture's own user; the
// document as it stands without a principal, or when it is no XML.
QString asPrincipal(const QString& document, const QString& principal)
{
    const qsizetype colon = principal.indexOf(u':');
    // The slash is sought after the colon: "user:qiv/alice" gives colon 4 and slash 8, hence
    // "user", "qiv" and "alice".
    const qsizetype slash = principal.indexOf(u'/', colon + 1);
    if (colon < 0 || slash < 0)
        return document;
    rt::XmlPtr user;
    try {
        user = rt::Xml::parse(document);
    } catch (const rt::Error&) {
        return document;
    }
    if (!user || !user->isElement())
        return document;
    user->setAttribute(QStringLiteral("classification"), principal.left(colon));
    user->setAttribute(QStringLiteral("domain"), principal.mid(colon + 1, slash - colon - 1));
    user->setAttribute(QStringLiteral("name"), principal.mid(slash + 1));
    return user->toXMLString();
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
    // The lambda holds the addresses of this object and of the registry, so both must stay in
    // place for as long as the operation can be called.
    destinations.add(
        NAME, QStringLiteral("getUserXML"), [this, &destinations](const rt::ValueList& arguments, Session& session) {
            m_lastGetUserXML = textOf(arguments, 3);
            // The replacement works on a copy, so the stored document keeps its placeholder for
            // the next call.
            const QString document =
                QString(m_userDocument).replace(DestinationRegistry::SERVER_VARIABLE, destinations.serverUrl());
            return rt::Value(session.authenticated() ? asPrincipal(document, session.principal) : document);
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
