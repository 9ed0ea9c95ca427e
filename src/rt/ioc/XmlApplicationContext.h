#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/ioc/IApplicationContext.h"
#include "rt/ioc/ObjectDefinition.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace rt::ioc {

// The inversion-of-control container: reads object definitions from XML
// documents and makes each object lazily, as a singleton, through the class
// registry.
//
// A document is an `objects` root (in OBJECTS_NAMESPACE, or in none) holding
// `object` elements with an `id` and a `class`; each may hold `property`
// elements with a `name` and a value: a `value` attribute, a `ref` attribute
// naming another object, a nested `value` element, or a nested `dictionary`
// of `entry` elements with `key` and `value` attributes (made into a
// Dictionary of text to text, a fresh one for every object made). Property
// texts are handed to the property as written; its declared type converts
// them.
//
// Documents are queued with addConfig / addConfigLocation and read by load():
// until then the container knows no definition, and every request fails.
class XmlApplicationContext : public EventDispatcher, public virtual IApplicationContext {
    RT_OBJECT
public:
    static inline const QString OBJECTS_NAMESPACE = QStringLiteral("urn:rt:ioc:objects");

    XmlApplicationContext();
    ~XmlApplicationContext() override;

    // Queues a document given as its text.
    void addConfig(const QString& xml);
    // Queues a document read from a local file (a path or a "file:" URL) or a
    // compiled-in resource (":/..." or "qrc:/...").
    void addConfigLocation(const QString& location);

    // Reads the queued documents and registers their definitions, then
    // announces "complete" (before load() returns). A document that cannot be
    // read or is no definitions document ends the load in "ioError"; a
    // location outside local files and resources, in "securityError": object
    // definitions name classes to instantiate, so they are never taken from
    // the network. A failed load registers nothing. Loading makes no object; a
    // later definition of an id replaces the earlier one.
    void load();

    Value getObject(const QString& id, const ValueList& args = {}) override;
    bool containsObject(const QString& id) const override;
    QStringList getObjectNamesForType(const Class& type) const override;
    QStringList objectDefinitionNames() const override;

private:
    struct Source {
        QString text;
        QString location;
    };
    void registerDefinition(ObjectDefinition definition);
    Value resolve(const ObjectDefinition::PropertyValue& value);
    Value create(const ObjectDefinition& definition, const ValueList& args);

    std::vector<Source> m_pending;
    QHash<QString, ObjectDefinition> m_definitions;
    QStringList m_ids;
    QHash<QString, Value> m_singletons;
    QSet<QString> m_inCreation;
};

using XmlApplicationContextPtr = std::shared_ptr<XmlApplicationContext>;

} // namespace rt::ioc
