/*
 * Turns queued XML documents into definitions, and definitions into singletons on request. load()
 * parses all queued sources into a local list and registers them only if every one succeeded; its
 * read and parse errors become events. getObject() returns a kept object or has create() make one,
 * whose references lead through resolve() back into getObject(), so one request can build a whole
 * graph. m_ids holds the document order that the hash of definitions lacks.
 */
#include "rt/ioc/XmlApplicationContext.h"

#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/ioc/ObjectDefinitionNotFoundError.h"
#include "rt/xml/Xml.h"

#include <QFile>
#include <QUrl>

namespace rt::ioc {

namespace {

// A location that is refused rather than unreadable.
class LocationRefused : public Error {
public:
    // A type of its own, so that load() can answer a refusal with a different event than a read
    // failure.
    explicit LocationRefused(const QString& location)
        : Error(QStringLiteral("Object definitions are read from local files and resources only, not from '%1'.")
                    .arg(location))
    {
    }
};

// The file or resource path of a location; throws LocationRefused for any
// other kind of address.
QString localPathOf(const QString& location)
{
    if (location.startsWith(QLatin1String(":/")))
        return location;
    const QUrl url(location);
    const QString scheme = url.scheme();
    // A one-letter "scheme" is a drive letter.
    if (scheme.isEmpty() || scheme.size() == 1)
        return location;
    if (scheme == QLatin1String("file"))
        return url.toLocalFile();
    // "qrc:/conf/a.xml" becomes ":/conf/a.xml", the form QFile opens.
    if (scheme == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    throw LocationRefused(location);
}

QString readLocation(const QString& location)
{
    QFile file(localPathOf(location));
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(QStringLiteral("Cannot read object definitions from '%1': %2").arg(location, file.errorString()),
                      2032);
    return QString::fromUtf8(file.readAll());
}

// Being noreturn, it lets readPropertyValue end without a return and readDocument use its root
// after the catch.
[[noreturn]] void malformed(const QString& what)
{
    throw IOError(QStringLiteral("Malformed object definitions: %1").arg(what));
}

// An empty attribute counts as a missing one.
QString requiredAttribute(const XmlPtr& element, const QString& name, const QString& where)
{
    const QString value = element->attribute(name);
    if (value.isEmpty())
        malformed(QStringLiteral("%1 without '%2'").arg(where, name));
    return value;
}

// Tests for presence, not content, so an empty key or value is accepted. Entries stay in document
// order, repeated keys included.
ObjectDefinition::PropertyValue readDictionary(const XmlPtr& dictionary, const QString& where)
{
    ObjectDefinition::PropertyValue value;
    value.kind = ObjectDefinition::PropertyValue::Kind::Dictionary;
    const XmlListPtr entries = dictionary->elements();
    for (const XmlPtr& entry : *entries) {
        if (entry->localName() != QLatin1String("entry") || !entry->hasAttribute(QStringLiteral("key")) ||
            !entry->hasAttribute(QStringLiteral("value")))
            malformed(QStringLiteral("%1: a dictionary holds entries with a key and a value").arg(where));
        value.entries.append({entry->attribute(QStringLiteral("key")), entry->attribute(QStringLiteral("value"))});
    }
    return value;
}

// The first form found wins, in the order tested: a property with both value="" and ref="x" is the
// empty text, since a present but empty `value` counts. An empty `ref` is malformed.
ObjectDefinition::PropertyValue readPropertyValue(const XmlPtr& property, const QString& where)
{
    using Kind = ObjectDefinition::PropertyValue::Kind;
    if (property->hasAttribute(QStringLiteral("value")))
        return {Kind::Text, property->attribute(QStringLiteral("value")), {}};
    if (property->hasAttribute(QStringLiteral("ref")))
        return {Kind::Reference, requiredAttribute(property, QStringLiteral("ref"), where), {}};
    if (const XmlPtr value = property->firstChild(QStringLiteral("value")))
        return {Kind::Text, value->text(), {}};
    if (const XmlPtr dictionary = property->firstChild(QStringLiteral("dictionary")))
        return readDictionary(dictionary, where);
    malformed(QStringLiteral("%1 has no value").arg(where));
}

ObjectDefinition readObject(const XmlPtr& element)
{
    ObjectDefinition definition;
    definition.id = requiredAttribute(element, QStringLiteral("id"), QStringLiteral("an object"));
    definition.className =
        requiredAttribute(element, QStringLiteral("class"), QStringLiteral("object '%1'").arg(definition.id));
    const XmlListPtr children = element->elements();
    for (const XmlPtr& child : *children) {
        if (child->localName() != QLatin1String("property"))
            malformed(QStringLiteral("object '%1' holds <%2>").arg(definition.id, child->localName()));
        // The name is not known yet, so an error about it can only point to the object.
        const QString where = QStringLiteral("a property of object '%1'").arg(definition.id);
        const QString name = requiredAttribute(child, QStringLiteral("name"), where);
        definition.properties.append(
            {name, readPropertyValue(child, QStringLiteral("property '%1' of object '%2'").arg(name, definition.id))});
    }
    return definition;
}

QList<ObjectDefinition> readDocument(const QString& text)
{
    XmlPtr root;
    try {
        root = Xml::parse(text);
    } catch (const Error& e) {
        malformed(e.message());
    }
    // Only the root's namespace is checked; objects, properties and entries are matched by local
    // name alone.
    const bool inNamespace =
        root->namespaceURI().isEmpty() || root->namespaceURI() == XmlApplicationContext::OBJECTS_NAMESPACE;
    if (!root->isElement() || root->localName() != QLatin1String("objects") || !inNamespace)
        malformed(QStringLiteral("the root is not <objects>"));
    QList<ObjectDefinition> definitions;
    const XmlListPtr elements = root->elements();
    for (const XmlPtr& element : *elements) {
        if (element->localName() != QLatin1String("object"))
            malformed(QStringLiteral("<objects> holds <%1>").arg(element->localName()));
        definitions.append(readObject(element));
    }
    return definitions;
}

} // namespace

RT_DEFINE_CLASS(XmlApplicationContext, "rt.ioc::XmlApplicationContext", b)
{
    b.base<EventDispatcher>().implements<IApplicationContext>();
}

XmlApplicationContext::XmlApplicationContext() = default;

XmlApplicationContext::~XmlApplicationContext() = default;

// The null location marks this source as inline text; load() tells the two kinds apart by it.
void XmlApplicationContext::addConfig(const QString& xml)
{
    m_pending.push_back({xml, QString()});
}

void XmlApplicationContext::addConfigLocation(const QString& location)
{
    m_pending.push_back({QString(), location});
}

void XmlApplicationContext::load()
{
    std::vector<Source> sources;
    // Empties the queue before anything is read: a failed load is not retried by the next one, and
    // documents queued by an event listener wait for the next load().
    sources.swap(m_pending);
    QList<ObjectDefinition> definitions;
    try {
        for (const Source& source : sources)
            definitions.append(readDocument(source.location.isNull() ? source.text : readLocation(source.location)));
    } catch (const LocationRefused& e) {
        // LocationRefused is itself an Error, so its handler must stand before the general one.
        dispatchEvent(makeEvent<SecurityErrorEvent>(SecurityErrorEvent::SECURITY_ERROR, false, false, e.message()));
        return;
    } catch (const Error& e) {
        dispatchEvent(makeEvent<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, e.message(), e.errorID()));
        return;
    }
    for (ObjectDefinition& definition : definitions)
        registerDefinition(std::move(definition));
    // Sent last, so that listeners can already request the new objects.
    dispatchEvent(makeEvent<Event>(Event::COMPLETE));
}

// A replaced id keeps its old place in m_ids. Its singleton is dropped, so the next request builds
// from the new definition, while holders of the old object keep that one.
void XmlApplicationContext::registerDefinition(ObjectDefinition definition)
{
    // Copied first, because the definition is moved away below.
    const QString id = definition.id;
    if (!m_definitions.contains(id))
        m_ids.append(id);
    m_singletons.remove(id);
    m_definitions.insert(id, std::move(definition));
}

// Once an object is kept, `args` has no effect. With a referring to b and b to a, getObject(a)
// marks a, sets its property through getObject(b), and the nested request for a finds the mark and
// throws.
Value XmlApplicationContext::getObject(const QString& id, const ValueList& args)
{
    if (const auto made = m_singletons.constFind(id); made != m_singletons.cend())
        return *made;
    const auto definition = m_definitions.constFind(id);
    if (definition == m_definitions.cend())
        throw ObjectDefinitionNotFoundError(id);
    if (m_inCreation.contains(id))
        throw IllegalOperationError(QStringLiteral("Object '%1' depends on itself.").arg(id));

    m_inCreation.insert(id);
    Value object;
    try {
        object = create(*definition, args);
    } catch (...) {
        // A mark left behind would make every later request for this id look like a cycle.
        m_inCreation.remove(id);
        throw;
    }
    m_inCreation.remove(id);
    // Kept only after all properties are set, so a half-configured object is never handed out from
    // here.
    m_singletons.insert(id, object);
    return object;
}

// The class name is resolved here, at first creation. Properties are set in document order, and
// each reference is built before it is assigned.
Value XmlApplicationContext::create(const ObjectDefinition& definition, const ValueList& args)
{
    const Class& cls = ClassRegistry::instance().get(definition.className);
    const Value object(cls.newInstance(args));
    for (const ObjectDefinition::Property& property : definition.properties)
        object.set(property.name, resolve(property.value));
    return object;
}

Value XmlApplicationContext::resolve(const ObjectDefinition::PropertyValue& value)
{
    switch (value.kind) {
    case ObjectDefinition::PropertyValue::Kind::Reference:
        // Referenced objects are made without constructor arguments; those of the outer request
        // are not passed on.
        return getObject(value.text);
    case ObjectDefinition::PropertyValue::Kind::Dictionary: {
        auto dictionary = Dictionary::create();
        for (const auto& [key, text] : value.entries)
            dictionary->set(key, text);
        return dictionary;
    }
    case ObjectDefinition::PropertyValue::Kind::Text:
        break;
    }
    return value.text;
}

// Tells whether the id is defined, not whether its object exists or can be made.
bool XmlApplicationContext::containsObject(const QString& id) const
{
    return m_definitions.contains(id);
}

QStringList XmlApplicationContext::getObjectNamesForType(const Class& type) const
{
    QStringList names;
    for (const QString& id : m_ids) {
        // Uses find() and a null test, so one unresolvable class name does not spoil the listing.
        // No object is made.
        const Class* cls = ClassRegistry::instance().find(m_definitions.value(id).className);
        if (cls && cls->isSubclassOf(type))
            names.append(id);
    }
    return names;
}

QStringList XmlApplicationContext::objectDefinitionNames() const
{
    return m_ids;
}

} // namespace rt::ioc
