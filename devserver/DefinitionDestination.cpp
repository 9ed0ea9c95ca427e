#include "devserver/DefinitionDestination.h"

#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Error.h"
#include "rt/xml/XmlList.h"

namespace devserver {

namespace {
const QString DOMAIN = QStringLiteral("domain");
const QString CATEGORY = QStringLiteral("category");
const QString NAME = QStringLiteral("name");
} // namespace

DefinitionDestination::DefinitionDestination(DestinationRegistry& destinations, const QString& name,
                                             const QString& operation, const QString& root, const QString& entry,
                                             const QStringList& definitions)
    : m_root(root), m_entry(entry)
{
    for (const QString& definition : definitions) {
        const rt::XmlPtr element = rt::Xml::parse(definition);
        m_definitions.insert(keyOf(element->attribute(DOMAIN), element->attribute(CATEGORY), element->attribute(NAME)),
                             definition);
    }
    destinations.add(name, operation, [this](const rt::ValueList& arguments, Session&) {
        return rt::Value(answer(rt::textArgument(arguments, 0)));
    });
}

QString DefinitionDestination::keyOf(const QString& domain, const QString& category, const QString& name)
{
    return domain + u'|' + category + u'|' + name;
}

QString DefinitionDestination::answer(const QString& text)
{
    rt::XmlPtr request;
    try {
        request = rt::Xml::parse(text);
    } catch (const rt::Error&) {
    }
    if (!request || !request->isElement())
        throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("the request is not XML"));
    const rt::XmlPtr reply = rt::Xml::createElement(m_root);
    // The list is held: the loop runs over its items, not over a temporary's.
    const rt::XmlListPtr entries = request->child(m_entry);
    for (const rt::XmlPtr& entry : entries->items()) {
        const QString key = keyOf(entry->attribute(DOMAIN), entry->attribute(CATEGORY), entry->attribute(NAME));
        m_requests << key;
        if (const auto found = m_definitions.constFind(key); found != m_definitions.cend())
            reply->appendChild(rt::Xml::parse(*found));
    }
    return reply->toXMLString();
}

} // namespace devserver
