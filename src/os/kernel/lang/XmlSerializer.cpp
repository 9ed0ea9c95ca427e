/*
 * Converts runtime values to XML elements and back, steered by the keys of "Xml" annotations.
 * tableOf gathers those keys by member name, and writer and reader look up the same keys, so a
 * change to the layout on one side needs its match on the other. Writing starts in serialize,
 * which hands over to writeObject, writeArray or writePlainObject; these come back through
 * serializeMember for nested values. Reading mirrors this from deserialize, with convert turning
 * text into simple values. m_writing holds the objects being written and m_depth counts open
 * reading levels; guards restore both even when an error is thrown.
 */
#include "os/kernel/lang/XmlSerializer.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/lang/ITypeManager.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateParser.h"

namespace os::kernel::lang {

namespace {

const QString XML_ANNOTATION = QStringLiteral("Xml");
const QString CLASS_KEYS = QStringLiteral("/");
const QString SKIP_SERIALIZE = QStringLiteral("serialize");
const QString SKIP_DESERIALIZE = QStringLiteral("deserialize");
const QString SKIP_ALWAYS = QStringLiteral("always");
const QString PACKAGE_SEPARATOR = QStringLiteral("::");
const QString DOT = QStringLiteral(".");
const QString EMPTY = QStringLiteral("");
// Matches any element (and only elements) in rt::Xml lookups.
const QString ANY_ELEMENT = QStringLiteral("*");
// A local time of day in the form the runtime's date parser reads back;
// milliseconds do not travel.
const QString DATE_FORMAT = QStringLiteral("yyyy/MM/dd HH:mm:ss");

// The first match wins. The result points into the given list, so the list must outlive its use.
const rt::Annotation* xmlAnnotation(const rt::Annotations& annotations)
{
    for (const rt::Annotation& annotation : annotations)
        if (annotation.name == XML_ANNOTATION)
            return &annotation;
    return nullptr;
}

// A bare word stands for its key with the empty value.
rt::Value keysOf(const rt::Annotation& annotation)
{
    const auto keys = rt::PlainObject::create();
    for (const auto& [key, value] : annotation.args) {
        if (key.isEmpty())
            keys->set(value, rt::Value(EMPTY));
        else
            keys->set(key, rt::Value(value));
    }
    return rt::Value(keys);
}

// The keys a table holds under a name; none when that entry is no table of
// keys (as for the members of a nested object, whose table is its holder's keys).
rt::Value entryOf(const rt::Value& table, const QString& name)
{
    if (!table.isObject())
        return {};
    const rt::Value entry = table.get(name);
    return entry.isObject() ? entry : rt::Value();
}

bool hasKey(const rt::Value& keys, const QString& key)
{
    return keys.isObject() && keys.has(key);
}

// The text of a key; null when absent, empty for a bare word.
QString keyText(const rt::Value& keys, const QString& key)
{
    if (!hasKey(keys, key))
        return QString();
    const rt::Value value = keys.get(key);
    return value.isNullish() ? EMPTY : value.toString();
}

// Empty text counts as absent, which makes a bare word useful: for a member "id" marked just
// "attribute", the key is present but its text is empty, so the fallback "id" becomes the
// attribute's name.
QString keyTextOr(const rt::Value& keys, const QString& key, const QString& fallback)
{
    const QString text = keyText(keys, key);
    return text.isEmpty() ? fallback : text;
}

bool isSkipped(const rt::Value& keys, const QString& phase)
{
    // "always" matches in both phases, while "serialize" and "deserialize" each match only their
    // own. Without the key the text is null and matches neither.
    const QString skip = keyText(keys, QStringLiteral("skip"));
    return skip == phase || skip == SKIP_ALWAYS;
}

// "a.b::C" is the element "a.b.C".
QString elementNameOf(const QString& className)
{
    // A colon in an XML name separates a namespace prefix, so the class name is written with a
    // dot. classNamedBy later passes that dotted name to the registry as it is. A name without a
    // package stays unchanged.
    QString name = className;
    const qsizetype at = name.indexOf(PACKAGE_SEPARATOR);
    if (at >= 0)
        name.replace(at, PACKAGE_SEPARATOR.size(), DOT);
    return name;
}

QString textOf(const rt::Value& value)
{
    if (value.isNullish())
        return EMPTY;
    // Dates are handled before the general toString so that they get the fixed format; an invalid
    // date becomes empty text.
    if (const auto date = value.as<rt::Date>())
        return date->isValid() ? date->toDateTime().toLocalTime().toString(DATE_FORMAT) : EMPTY;
    return value.toString();
}

bool isPlainObject(const rt::Value& value)
{
    // Compares the exact class: an instance of a class derived from Object has declared members
    // and belongs in writeObject.
    return value.isObject() && &value.objectPtr()->getClass() == &rt::Object::staticClass();
}

// Public fields first, then the properties that can be both read and written.
QList<const rt::PropertyInfo*> membersOf(const rt::Class& cls)
{
    // Writer and reader both take their members from here, so they agree on the set. Accessors
    // that lack a getter or a setter are left out, since their value could not make the round
    // trip.
    QList<const rt::PropertyInfo*> members = cls.variables();
    for (const rt::PropertyInfo* property : cls.accessors())
        if (property->access == rt::Access::ReadWrite && property->readable() && property->writable())
            members.append(property);
    return members;
}

bool isXmlAwareClass(const rt::Class& cls)
{
    return cls.isSubclassOf(data::IXmlAware::staticClass());
}

// A declared type as a class. A member declared without a type ("*") names
// no class to build, so it fails like any other unknown name.
const rt::Class& declaredClass(const QString& typeName)
{
    if (typeName == u"*")
        throw rt::ClassNotFoundError(typeName);
    return rt::ClassRegistry::instance().get(typeName);
}

// A class with no constructor of its own among the runtime's primitives:
// "uint" starts at 0 like a fresh variable of it.
rt::Value newInstanceOf(const rt::Class& cls)
{
    if (cls.kind() == rt::Class::Kind::Primitive)
        return cls.qualifiedName() == u"uint" ? rt::Value(0u) : rt::Value();
    return rt::Value(cls.newInstance());
}

// Keeps an object in the shared set while its content is being written. If A holds B and B holds
// A, the second visit to A throws instead of recursing without end. The entry goes when the guard
// does, so one object held twice side by side is written twice without an error.
class WritingGuard {
public:
    WritingGuard(QSet<const rt::Object*>& writing, const rt::Object* object) : m_writing(writing), m_object(object)
    {
        // Must come before the insert: a constructor that throws runs no destructor, so the entry
        // made by the outer guard for the same object stays in place.
        if (m_writing.contains(object))
            throw rt::ArgumentError(QStringLiteral("A value that holds itself cannot be written as XML."));
        m_writing.insert(object);
    }
    ~WritingGuard() { m_writing.remove(m_object); }
    WritingGuard(const WritingGuard&) = delete;
    WritingGuard& operator=(const WritingGuard&) = delete;

private:
    QSet<const rt::Object*>& m_writing;
    const rt::Object* m_object;
};

// Counts one level of nested deserialize calls for as long as it lives, which bounds the recursion
// on a deeply nested document. Depth MAX_DEPTH itself is still accepted; the next level throws.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth)
    {
        if (++m_depth > XmlSerializer::MAX_DEPTH) {
            // The destructor does not run when the constructor throws, so the count is taken back
            // by hand. Otherwise each refused document would leave the serializer one level short
            // for later reads.
            --m_depth;
            throw rt::RangeError(
                QStringLiteral("An element nests deeper than %1 levels.").arg(XmlSerializer::MAX_DEPTH));
        }
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

rt::Value XmlSerializer::tableOf(const rt::Class& cls)
{
    // The result maps names to key tables. A class with alias "p" and a member "id" marked
    // "attribute" gives "/" with alias "p", and "id" with an empty "attribute". "/" cannot be a
    // member's name, so the class entry never collides with one.
    const auto table = rt::PlainObject::create();
    if (const rt::Annotation* own = xmlAnnotation(cls.annotations()))
        table->set(CLASS_KEYS, keysOf(*own));
    for (const rt::PropertyInfo* property : cls.allProperties())
        if (const rt::Annotation* annotation = property->annotation(XML_ANNOTATION))
            table->set(property->name, keysOf(*annotation));
    return rt::Value(table);
}

bool XmlSerializer::isSerializable(const rt::Class& cls)
{
    // Decides which classes an element's name alone may select; classNamedBy asks this before
    // anything is built. Simple types and the runtime's basic containers pass without an
    // annotation, other classes need their "Xml" annotation.
    if (cls.kind() == rt::Class::Kind::Primitive)
        return true;
    if (&cls == &rt::Object::staticClass() || &cls == &rt::Array::staticClass() || &cls == &rt::Date::staticClass() ||
        &cls == &rt::Xml::staticClass())
        return true;
    return xmlAnnotation(cls.annotations()) != nullptr;
}

bool XmlSerializer::isPrimitive(const rt::Class* type) const
{
    // False for a null type, so callers with no declared class fall through to deserialize, which
    // then takes the class from the element's name.
    return type && m_types.isPrimitiveClass(type);
}

// --- Writing

rt::XmlPtr XmlSerializer::serialize(const rt::Value& value, const QString& name, const rt::Value& table)
{
    // The element name "null" is the marker deserialize tests first. It is used even when the
    // caller asked for another name.
    if (value.isNullish())
        return rt::Xml::createElement(QStringLiteral("null"));
    // 0, "", false and NaN give no element at all here; serializeMember catches them earlier where
    // a place must be kept.
    if (!value.toBoolean())
        return nullptr;
    // Returned as the caller's own node, not a copy, and the same holds for the record below;
    // serializeMember copies both before they are attached.
    if (const auto node = value.as<rt::Xml>())
        return node;
    if (const auto aware = value.as<data::IXmlAware>())
        return aware->getXML();
    // A table passed in replaces the class's annotations altogether; the two are not merged.
    const rt::Value keys =
        table.isNullish() ? (value.isObject() ? tableOf(value.objectPtr()->getClass()) : rt::Value()) : table;
    const QString className = value.typeName();
    QString elementName = name;
    // The name is chosen in order: the caller's, the class alias, the class name. Read back
    // without a type, the element is looked up by this name, so an alias unknown to the registry
    // calls for passing the class to deserialize.
    if (elementName.isEmpty())
        elementName = keyText(entryOf(keys, CLASS_KEYS), QStringLiteral("alias"));
    if (elementName.isEmpty())
        elementName = elementNameOf(className);
    const rt::XmlPtr element = rt::Xml::createElement(elementName);
    if (m_types.isPrimitiveClassName(className))
        element->setText(textOf(value));
    else if (isPlainObject(value))
        writePlainObject(element, value, keys);
    else if (value.is<rt::Array>())
        // An array has no public members of its own: the object form would
        // write it empty and lose its items, while the reader expects one
        // child per item.
        writeArray(element, value, keys);
    else
        writeObject(element, value, keys);
    return element;
}

// Used wherever an element's position matters. The items 7, null and 0 give three elements: one
// with the text 7, one named "null" and an empty one, so no item moves up.
rt::XmlPtr XmlSerializer::serializeMember(const rt::Value& value, const QString& name, const rt::Value& table)
{
    // 0, "", false and NaN still take their place, as an empty element that
    // reads back as the empty value of their class: the reader expects one
    // element per member.
    if (!value.isNullish() && !value.toBoolean())
        return rt::Xml::createElement(name.isEmpty() ? elementNameOf(value.typeName()) : name);
    const rt::XmlPtr node = serialize(value, name, table);
    // An XML value or a record's element belongs to its holder: moving it into
    // this document would take it out of theirs.
    if (node && (value.is<rt::Xml>() || value.as<data::IXmlAware>()))
        return node->copy();
    return node;
}

void XmlSerializer::writeObject(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table)
{
    const rt::Object* object = value.objectPtr();
    if (!object)
        return;
    const WritingGuard guard(m_writing, object);
    for (const rt::PropertyInfo* property : membersOf(object->getClass())) {
        const rt::Value keys = entryOf(table, property->name);
        if (isSkipped(keys, SKIP_SERIALIZE))
            continue;
        // The declared type picks the form, not the class of the current value, because the
        // declaration is what readObject has to go by.
        const QString type = property->type();
        const rt::Value member = property->getter(*object);
        const bool primitiveType = m_types.isPrimitiveClassName(type);
        // The attribute form bypasses the truth test used for child elements: a member holding 0
        // becomes an attribute with the text "0", whereas as a child it is an empty element.
        if (primitiveType && hasKey(keys, QStringLiteral("attribute"))) {
            element->setAttribute(keyTextOr(keys, QStringLiteral("attribute"), property->name), textOf(member));
            continue;
        }
        const rt::XmlPtr child = rt::Xml::createElement(keyTextOr(keys, QStringLiteral("alias"), property->name));
        if (primitiveType) {
            if (member.toBoolean())
                child->setText(textOf(member));
        } else if (!member.isNullish()) {
            // The record form needs both a record as value and a record class as declared type.
            // readMember sees only the declaration, so a record in a member declared otherwise
            // must not be written in that form.
            const rt::Class* declared = rt::ClassRegistry::instance().find(type);
            const auto aware = member.as<data::IXmlAware>();
            if (type == u"Array")
                writeArray(child, member, keys);
            else if (type == u"Object")
                writePlainObject(child, member, keys);
            else if (aware && declared && isXmlAwareClass(*declared)) {
                // The record's own element, whole, inside the member's element;
                // readMember hands it back to a new record.
                if (const rt::XmlPtr own = aware->getXML())
                    child->appendChild(own->copy());
            } else
                writeObject(child, member, keys);
        }
        element->appendChild(child);
    }
}

void XmlSerializer::writeArray(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table)
{
    const auto sequence = value.as<rt::Sequence>();
    if (!sequence)
        return;
    const WritingGuard guard(m_writing, sequence.get());
    // Without an alias each item's element is named after its class, which is how the reader finds
    // the class. With one, the reader needs "memberType" to know what to build.
    const QString memberAlias = keyText(table, QStringLiteral("memberAlias"));
    const rt::ValueList items = sequence->items();
    for (const rt::Value& item : items)
        if (const rt::XmlPtr node = serializeMember(item, memberAlias, table))
            element->appendChild(node);
}

void XmlSerializer::writePlainObject(const rt::XmlPtr& element, const rt::Value& value, const rt::Value& table)
{
    const rt::Object* object = value.objectPtr();
    if (!object)
        return;
    const WritingGuard guard(m_writing, object);
    // An object with the key "a" and the value 1, under valueType "int", becomes an "entry"
    // element holding "key" and "value" children, the latter with the text 1. With
    // keyAsElementName it shrinks to an element "a" with the text 1.
    const QString keyType = keyText(table, QStringLiteral("keyType"));
    const bool valueAsText = m_types.isPrimitiveClassName(keyText(table, QStringLiteral("valueType")));
    // Counts only together with keyType "String", since an element name can give back nothing but
    // text. readPlainObject tests the same condition, and the two must change together.
    const bool keyAsElementName = keyText(table, QStringLiteral("keyAsElementName")) == u"true" && keyType == u"String";
    for (const QString& key : object->keys()) {
        const rt::Value member = object->readProperty(key);
        rt::XmlPtr entry;
        rt::XmlPtr holder;
        if (keyAsElementName) {
            entry = rt::Xml::createElement(QString(key).replace(PACKAGE_SEPARATOR, DOT));
            holder = entry;
        } else {
            entry = rt::Xml::createElement(keyTextOr(table, QStringLiteral("entryAlias"), QStringLiteral("entry")));
            const rt::XmlPtr keyElement =
                rt::Xml::createElement(keyTextOr(table, QStringLiteral("keyAlias"), QStringLiteral("key")));
            // With a simple keyType the bare text is enough. Otherwise the key goes into an
            // element of its own, named after its class, so that the reader can tell what it was.
            if (m_types.isPrimitiveClassName(keyType))
                keyElement->setText(key);
            else if (const rt::XmlPtr node = serializeMember(rt::Value(key), QString(), rt::Value()))
                keyElement->appendChild(node);
            holder = rt::Xml::createElement(keyTextOr(table, QStringLiteral("valueAlias"), QStringLiteral("value")));
            entry->appendChild(keyElement);
            entry->appendChild(holder);
        }
        // textOf writes 0 and false as text here, so simple values keep their written form; other
        // values are wrapped in an element that names their class.
        if (valueAsText)
            holder->setText(textOf(member));
        else if (const rt::XmlPtr node = serializeMember(member, QString(), rt::Value()))
            holder->appendChild(node);
        element->appendChild(entry);
    }
}

// --- Reading

rt::Value XmlSerializer::deserialize(const rt::XmlPtr& element, const rt::Class* type, const rt::Value& table)
{
    // Tested before the type is looked at, so a missing element or a "null" one gives null for any
    // expected class.
    if (!element || element->localName() == u"null")
        return rt::Value::null();
    const DepthGuard depth(m_depth);
    // A class given by the caller wins and the element's name is then ignored, which is what lets
    // members and items carry aliases.
    const rt::Class& cls = type ? *type : classNamedBy(*element);
    if (&cls == &rt::Xml::staticClass())
        return rt::Value(element);
    const rt::Value keys = table.isNullish() ? tableOf(cls) : table;
    rt::Value instance;
    // The instance is built before the skip test because only an instance shows whether it is a
    // record. A record reads itself from the whole element and takes no notice of the keys.
    if (!isPrimitive(&cls)) {
        instance = newInstanceOf(cls);
        if (const auto aware = instance.as<data::IXmlAware>()) {
            aware->setXML(element);
            return instance;
        }
    }
    // A default is text that passes through convert, so it suits the types convert knows; for
    // another class it raises the "Unsupported type" error.
    if (isSkipped(keys, SKIP_DESERIALIZE))
        return hasKey(keys, QStringLiteral("default")) ? convert(keyText(keys, QStringLiteral("default")), &cls)
                                                       : rt::Value::null();
    if (isPrimitive(&cls))
        return convert(element->text(), &cls);
    if (&cls == &rt::Array::staticClass())
        readArray(*element, instance, keys);
    else if (&cls == &rt::Object::staticClass())
        readPlainObject(*element, instance, keys);
    else
        readObject(*element, instance, cls, keys);
    return instance;
}

const rt::Class& XmlSerializer::classNamedBy(const rt::Xml& element) const
{
    // Reached when no class was given, as for the items of an array without "memberType".
    const QString name = element.localName();
    const rt::Class* cls = rt::ClassRegistry::instance().find(name);
    // A class that did not declare itself serialisable is refused like an
    // unknown name: it is never built.
    if (!cls || !isSerializable(*cls))
        throw rt::Error(QStringLiteral("Couldn't resolve class ") + name);
    return *cls;
}

rt::Value XmlSerializer::readMember(const rt::XmlPtr& element, const rt::Class& declared, const rt::Value& keys)
{
    if (isXmlAwareClass(declared) && !declared.isInterface()) {
        // The record's own element sits inside the member's element (see writeObject).
        const rt::Value record = newInstanceOf(declared);
        // If the member's element has no child element, the record is returned as newly built and
        // setXML is not called.
        if (const auto aware = record.as<data::IXmlAware>())
            if (const rt::XmlPtr own = element->firstChild(ANY_ELEMENT))
                aware->setXML(own);
        return record;
    }
    // As writeObject writes it: under the member's keys, and with none its
    // members under their own names, never under the nested class's table.
    return deserialize(element, &declared, keys.isNullish() ? rt::Value(rt::PlainObject::create()) : keys);
}

void XmlSerializer::readObject(const rt::Xml& element, const rt::Value& instance, const rt::Class& cls,
                               const rt::Value& table)
{
    rt::Object* object = instance.objectPtr();
    if (!object)
        return;
    // The class's members lead, not the document: elements that match no member are ignored, their
    // order does not matter, and of several with one name the first is read.
    for (const rt::PropertyInfo* property : membersOf(cls)) {
        // Resolved before the skip test, so a member declared "*" raises an error even when it is
        // marked to be skipped.
        const rt::Class& declared = declaredClass(property->type());
        const rt::Value keys = entryOf(table, property->name);
        const bool skipped = isSkipped(keys, SKIP_DESERIALIZE);
        // An attribute member is finished in this branch: neither a child element nor "default" is
        // considered for it.
        if (hasKey(keys, QStringLiteral("attribute"))) {
            // The writer puts only primitive members into attributes.
            if (!skipped && isPrimitive(&declared)) {
                const QString text = element.attribute(keyTextOr(keys, QStringLiteral("attribute"), property->name));
                property->setter(*object, convert(text, &declared));
            }
            continue;
        }
        // The fallback chain is the writer's: a member "size" with alias "s" is looked for as "s",
        // without an alias as "size".
        const rt::XmlPtr child = element.firstChild(keyTextOr(keys, QStringLiteral("alias"), property->name));
        // A skipped member is treated like an absent one: it takes its default if there is one and
        // otherwise keeps what the constructor gave it.
        if (child && !skipped)
            property->setter(*object, readMember(child, declared, keys));
        else if (hasKey(keys, QStringLiteral("default")))
            property->setter(*object, convert(keyText(keys, QStringLiteral("default")), &declared));
    }
}

void XmlSerializer::readArray(const rt::Xml& element, const rt::Value& instance, const rt::Value& table)
{
    const auto array = instance.as<rt::Array>();
    if (!array)
        return;
    const QString memberType = keyText(table, QStringLiteral("memberType"));
    // Resolved once before the loop, so an unknown "memberType" raises even for an empty array.
    // Null leaves each item's class to its element name.
    const rt::Class* memberClass = memberType.isEmpty() ? nullptr : &declaredClass(memberType);
    const std::vector<rt::XmlPtr> children = element.childNodes();
    // Only elements count as items; whitespace between them in an indented document is a text node
    // and would otherwise add entries.
    for (const rt::XmlPtr& child : children)
        if (child->isElement())
            array->push(deserialize(child, memberClass, rt::Value()));
}

void XmlSerializer::readPlainObject(const rt::Xml& element, const rt::Value& instance, const rt::Value& table)
{
    rt::Object* object = instance.objectPtr();
    if (!object)
        return;
    const QString keyType = keyText(table, QStringLiteral("keyType"));
    const QString valueType = keyText(table, QStringLiteral("valueType"));
    const rt::Class* keyClass = keyType.isEmpty() ? nullptr : &declaredClass(keyType);
    const rt::Class* valueClass = valueType.isEmpty() ? nullptr : &declaredClass(valueType);
    const bool keyAsElementName = keyText(table, QStringLiteral("keyAsElementName")) == u"true" && keyType == u"String";
    // These fallback names must stay equal to those in writePlainObject, or entries written
    // without aliases are no longer found.
    const QString entryAlias = keyTextOr(table, QStringLiteral("entryAlias"), QStringLiteral("entry"));
    const QString keyAlias = keyTextOr(table, QStringLiteral("keyAlias"), QStringLiteral("key"));
    const QString valueAlias = keyTextOr(table, QStringLiteral("valueAlias"), QStringLiteral("value"));
    const std::vector<rt::XmlPtr> children = element.childNodes();
    for (const rt::XmlPtr& entry : children) {
        if (!entry->isElement())
            continue;
        rt::Value key;
        rt::XmlPtr holder;
        if (keyAsElementName) {
            // The entry itself holds the value, as the writer put it there.
            key = rt::Value(entry->localName());
            holder = entry;
        } else {
            // Elements under another name are passed over, and so are entries without a key
            // element, since there is no name to store their value under.
            if (entry->localName() != entryAlias)
                continue;
            const rt::XmlPtr keyElement = entry->firstChild(keyAlias);
            if (!keyElement)
                continue;
            // Undoes the two key forms of the writer: bare text for a simple keyType, otherwise
            // the first element inside, whose name gives the class when no keyType is set.
            key = isPrimitive(keyClass) ? convert(keyElement->text(), keyClass)
                                        : deserialize(keyElement->firstChild(ANY_ELEMENT), keyClass, rt::Value());
            holder = entry->firstChild(valueAlias);
        }
        // An entry without a value element still stores its key, with null. The same comes out
        // when the value element is empty and no simple valueType is set, because deserialize then
        // gets no element.
        rt::Value value = rt::Value::null();
        if (holder)
            value = isPrimitive(valueClass) ? convert(holder->text(), valueClass)
                                            : deserialize(holder->firstChild(ANY_ELEMENT), valueClass, rt::Value());
        // Property names are text, so a key read as the number 7 is stored as "7". When a key
        // occurs twice, the later entry replaces the earlier one.
        object->writeProperty(key.toString(), value);
    }
}

// Types are told apart by the address of their class object, so only the exact classes tested here
// are converted and a derived class ends in the error at the bottom.
rt::Value XmlSerializer::convert(const QString& text, const rt::Class* type) const
{
    if (!type)
        throw rt::Error(QStringLiteral("type cannot be null"));
    if (type == &rt::Class::primitive(QStringLiteral("Number")))
        return rt::Value(rt::stringToNumber(text));
    if (type == &rt::Class::primitive(QStringLiteral("int")))
        return rt::Value(rt::toInt32(rt::stringToNumber(text)));
    // A null text becomes an empty one, so a String read from an element without content is "" and
    // not null.
    if (type == &rt::Class::primitive(QStringLiteral("String")))
        return rt::Value(text.isNull() ? EMPTY : text);
    if (type == &rt::Date::staticClass())
        return rt::Value(rt::Date::create(rt::DateParser::parse(text)));
    // Only the exact text "true" is true; "True", "1" and empty text all give false without an
    // error.
    if (type == &rt::Class::primitive(QStringLiteral("Boolean")))
        return rt::Value(text == u"true");
    throw rt::Error(QStringLiteral("Unsupported type: ") + type->toString());
}

} // namespace os::kernel::lang
