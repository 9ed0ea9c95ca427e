/*
 * Works on runtime values whose class is not known beforehand: reads and writes properties along a
 * path, copies them between objects, turns them into XML child elements and back, and answers
 * questions about types. Which names an object offers depends on isDynamic: a dynamic one gives
 * its keys, any other the accessors and variables its class declares. setProperties and setXML use
 * the same test and create new names only on a dynamic target, and only when asked to. They hand
 * back an unfit target unchanged, whereas newInstance throws when given neither a class nor a
 * name.
 */
#include "os/kernel/util/ObjectUtils.h"

#include "rt/amf/Amf3.h"
#include "rt/collections/ArrayList.h"
#include "rt/dates/Date.h"
#include "rt/core/Dictionary.h"
#include "rt/log/Log.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::util {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("os.kernel.util.ObjectUtils"));
    return log;
}

QStringList keysOf(const rt::Value& object)
{
    // A value that is no object has no keys, so the loops built on this helper simply do nothing
    // for it.
    return object.isObject() ? object.objectPtr()->keys() : QStringList();
}

// Walks the links of a path (all names but the last); stops when a link is
// false-like or missing (false).
bool walkLinks(rt::Value& current, const QStringList& names)
{
    // Moves the caller's value along as it goes: for the names a, b, c it ends on b and leaves c
    // to the caller. A single name moves nothing and succeeds. After a false answer the value
    // rests wherever the walk stopped and is of no use.
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        if (!current.toBoolean() || !current.has(names[i]))
            return false;
        current = current.get(names[i]);
    }
    return true;
}

} // namespace

rt::Value ObjectUtils::getPropertyChain(const rt::Value& object, const QString& path)
{
    if (path.isEmpty())
        return {};
    const QStringList names = path.split(CLASS_PROPERTY_SEPARATOR);
    rt::Value current = object;
    // The walk checks each value before stepping from it, not the one it lands on, so the owner of
    // the last name is tested here before it is asked for that name.
    if (!walkLinks(current, names) || current.isNullish() || !current.has(names.last()))
        return {};
    return current.get(names.last());
}

void ObjectUtils::setPropertyChain(const rt::Value& object, const QString& path, const rt::Value& value)
{
    if (path.isEmpty())
        return;
    const QStringList names = path.split(CLASS_PROPERTY_SEPARATOR);
    rt::Value current = object;
    // Only an existing last name is written; a path that breaks off or ends in an unknown name
    // changes nothing and gives no signal.
    if (walkLinks(current, names) && !current.isNullish() && current.has(names.last()))
        current.set(names.last(), value);
}

rt::Value ObjectUtils::setProperties(const rt::Value& target, const rt::Value& source, bool addNew)
{
    rt::Object* to = target.objectPtr();
    if (!to || source.isNullish())
        return target;
    const bool anyName = addNew && isDynamic(target);
    // A name the target already has is written in any case. With a dynamic target {a:1} and the
    // source {a:2, b:3}, the result is {a:2} without addNew and {a:2, b:3} with it.
    for (const QString& key : keysOf(source))
        if (anyName || to->containsProperty(key))
            to->writeProperty(key, source.get(key));
    return target;
}

rt::Value ObjectUtils::merge(const rt::Value& first, const rt::Value& second)
{
    auto merged = rt::PlainObject::create();
    // The second object goes in first so that the first overwrites it on shared names: {a:1} and
    // {a:2, b:3} merge into {a:1, b:3}. Both inputs stay untouched, and nested objects are not
    // merged.
    for (const rt::Value& from : {second, first})
        for (const QString& key : keysOf(from))
            merged->set(key, from.get(key));
    return rt::Value(merged);
}

void ObjectUtils::removeAllProperties(const rt::Value& object)
{
    // The keys are collected into a list of their own beforehand, so deleting does not disturb the
    // loop.
    for (const QString& key : keysOf(object))
        object.objectPtr()->deleteKey(key);
}

bool ObjectUtils::hasOwnProperties(const rt::Value& object)
{
    return !keysOf(object).isEmpty();
}

namespace {

// Every key whose value loosely equals the value, in enumeration order; a
// dictionary answers its keys themselves (objects stay objects).
rt::ValueList keysHolding(const rt::Value& object, const rt::Value& value, bool firstOnly)
{
    rt::ValueList found;
    if (auto dictionary = object.as<rt::Dictionary>()) {
        for (const rt::Value& key : dictionary->keyValues()) {
            if (!dictionary->get(key).looseEquals(value))
                continue;
            found.push_back(key);
            if (firstOnly)
                break;
        }
        return found;
    }
    for (const QString& key : keysOf(object)) {
        if (!object.get(key).looseEquals(value))
            continue;
        found.push_back(rt::Value(key));
        if (firstOnly)
            break;
    }
    return found;
}

} // namespace

rt::Value ObjectUtils::getPropertyName(const rt::Value& object, const rt::Value& value)
{
    const rt::ValueList found = keysHolding(object, value, true);
    // An empty value, not an empty text, tells that no property holds the value.
    return found.empty() ? rt::Value() : found.front();
}

rt::ArrayPtr ObjectUtils::getPropertyNames(const rt::Value& object, const rt::Value& value)
{
    return rt::Array::create(keysHolding(object, value, false));
}

namespace {

rt::XmlPtr rootElement(const rt::Value& root)
{
    // A given element is used itself, not copied, so getXML appends to the caller's element and
    // returns that same one. Otherwise a new root is made, named by the given text or "data".
    if (auto given = root.as<rt::Xml>(); given && given->isElement())
        return given;
    return rt::Xml::createElement(root.isPresentString() ? root.stringValue() : QStringLiteral("data"));
}

// An XML value is nested as a copy: the object keeps its own node.
void appendContent(rt::Xml& element, const rt::Value& value)
{
    if (auto xml = value.as<rt::Xml>())
        element.appendChild(xml->copy());
    else if (auto list = value.as<rt::XmlList>())
        element.appendChild(*list->copy());
    else if (!value.isNullish())
        element.setText(value.toString());
}

// The text of an element as the value of a property: a declared Boolean reads
// "false" and "0" as false (any non-empty text would otherwise be true); other
// declared types take the runtime's conversion of the text.
rt::Value textFor(const rt::Object& target, const QString& name, const QString& text)
{
    // A name the class does not declare, as on a dynamic target, gets the plain text, even where
    // it looks like a number.
    const rt::PropertyInfo* declared = target.getClass().findProperty(name);
    // So "", "0" and "FALSE" give false, while "no" gives true.
    if (declared && declared->type() == u"Boolean")
        return rt::Value(!(text.isEmpty() || text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0));
    return rt::Value(text);
}

} // namespace

rt::Value ObjectUtils::getXML(const rt::Value& object, const rt::Value& root)
{
    const rt::XmlPtr element = rootElement(root);
    for (const QString& name : getProperties(object)) {
        const rt::XmlPtr child = rt::Xml::createElement(name);
        // A null property still gets its element, left empty, so the name survives; setXML later
        // reads it as empty text, or as false for a declared Boolean.
        appendContent(*child, object.get(name));
        element->appendChild(child);
    }
    return rt::Value(element);
}

rt::Value ObjectUtils::setXML(const rt::Value& target, const rt::Value& element, bool addNew)
{
    rt::Object* to = target.objectPtr();
    const auto xml = element.as<rt::Xml>();
    if (!to || !xml)
        return target;
    const bool anyName = addNew && isDynamic(target);
    for (const rt::XmlPtr& child : xml->childNodes()) {
        if (!child->isElement())
            continue;
        // The local name leaves out any namespace prefix. When several children share a name each
        // is written in turn, and the last one stays.
        const QString& name = child->localName();
        if (anyName || to->containsProperty(name))
            to->writeProperty(name, textFor(*to, name, child->text()));
    }
    return target;
}

QStringList ObjectUtils::getProperties(const rt::Value& object)
{
    return isDynamic(object) ? keysOf(object) : getTypedObjectProperties(object);
}

QStringList ObjectUtils::getTypedObjectProperties(const rt::Value& object, const rt::Class* type)
{
    // A given class decides alone and the object is not looked at; without one, the object's own
    // class is used.
    if (!type) {
        if (!object.isObject())
            return {};
        type = &object.objectPtr()->getClass();
    }
    QStringList names;
    // Accessors come before variables, which also fixes the order of the child elements getXML
    // writes for such an object.
    for (const rt::PropertyInfo* p : type->accessors())
        names.append(p->name);
    for (const rt::PropertyInfo* p : type->variables())
        names.append(p->name);
    return names;
}

std::shared_ptr<rt::ArrayList> ObjectUtils::getPropertyList(const rt::Value& object)
{
    return rt::ArrayList::create(rt::Array::fromStrings(getProperties(object)));
}

bool ObjectUtils::isDynamic(const rt::Value& value)
{
    // A dictionary counts as dynamic whatever its class says about itself.
    return value.isObject() && (value.is<rt::Dictionary>() || value.objectPtr()->isDynamic());
}

bool ObjectUtils::isSimple(const rt::Value& value)
{
    // An array is simple whatever it contains; null and undefined are not.
    return value.isNumber() || value.isString() || value.isBoolean() || value.is<rt::Date>() || value.is<rt::Array>();
}

QString ObjectUtils::getType(const rt::Value& value)
{
    // A class passed as the value answers its own name, not the type of a class object.
    if (auto cls = value.as<rt::Class>())
        return cls->qualifiedName();
    return value.typeName();
}

QString ObjectUtils::getPropertyType(const rt::Value& object, const QString& name)
{
    if (!object.isObject())
        return QStringLiteral("");
    // Looks at accessors only: a plain variable gives "" just as an unknown name does.
    for (const rt::PropertyInfo* p : object.objectPtr()->getClass().accessors()) {
        if (p->name == name) {
            logger().debug(QStringLiteral("{0}"), p->name);
            return p->type();
        }
    }
    return QStringLiteral("");
}

bool ObjectUtils::typeOf(const rt::Value& value, const rt::Value& classOrClasses)
{
    if (auto cls = classOrClasses.as<rt::Class>())
        return cls->isInstance(value);
    // One matching class is enough. Entries that are not classes are passed over, and an empty
    // list answers false.
    if (auto classes = classOrClasses.as<rt::Sequence>()) {
        for (const rt::Value& c : classes->items())
            if (auto cls = c.as<rt::Class>(); cls && cls->isInstance(value))
                return true;
    }
    return false;
}

QString ObjectUtils::getClassName(const rt::Value& object)
{
    return getFullyQualifiedClassName(object, true);
}

QString ObjectUtils::getFullyQualifiedClassName(const rt::Value& object, bool dotted)
{
    QString name = getType(object);
    // Puts the separator used in property paths between package and class; names without a package
    // come out the same either way.
    return dotted ? name.replace(PACKAGE_CLASS_SEPARATOR, CLASS_PROPERTY_SEPARATOR) : name;
}

QString ObjectUtils::getClassNameWithoutPackage(const rt::Value& object)
{
    // Tested first so that a null value gives a null text instead of the name of its type.
    if (object.isNullish())
        return QString();
    const QString name = getType(object);
    const qsizetype at = name.indexOf(PACKAGE_CLASS_SEPARATOR);
    return at < 0 ? name : name.mid(at + PACKAGE_CLASS_SEPARATOR.size());
}

rt::ObjectPtr ObjectUtils::newInstance(const rt::Value& classOrName, const rt::ValueList& args)
{
    const rt::Class* cls = nullptr;
    if (classOrName.isString())
        cls = &rt::ClassRegistry::instance().get(classOrName.stringValue());
    else if (auto c = classOrName.as<rt::Class>())
        cls = c.get();
    else
        throw rt::TypeError(QStringLiteral("%1 is not a class.").arg(classOrName.toString()), 1007);
    if (!args.empty()) {
        // Whatever the constructor throws counts as a rejection, so it may run twice, and effects
        // of the first attempt remain. An error from the second call, without arguments, lies
        // outside this block and reaches the caller.
        try {
            return cls->newInstance(args);
        } catch (...) {
            // A constructor that rejects the arguments is given none.
        }
    }
    return cls->newInstance();
}

rt::Value ObjectUtils::clone(const rt::Value& value)
{
    // False-like values, 0 and "" among them, answer an empty value instead of a copy.
    if (!value.toBoolean())
        return {};
    if (value.isObject()) {
        // The copy comes back as the same class through its alias. A class
        // that travels under an alias already keeps it (remoting depends on
        // it), and the runtime's own unpackaged classes (Object, Array, ...)
        // travel by their own markers.
        rt::ClassRegistry& registry = rt::ClassRegistry::instance();
        // Looks only at the class of the value itself; classes of objects nested in it are left as
        // they are. The registration is not undone after the copy.
        if (const rt::Class* cls = registry.find(getType(value));
            cls && !cls->packageName().isEmpty() && registry.aliasOf(*cls).isEmpty())
            registry.registerClassAlias(cls->qualifiedName(), *cls);
    }
    return rt::Amf3::clone(value);
}

} // namespace os::kernel::util
