/*
 * Answers run-time questions about classes: what they inherit, which members they declare, whether
 * a value belongs to them and how to create one. Class records are linked by plain pointers to
 * their bases and interfaces, and member lookups follow the base links at each call instead of
 * copying inherited members. The registry maps names and aliases to the same records without
 * owning them. The first lookup by name also registers the built-in classes, so callers need no
 * set-up step before it.
 */
#include "rt/core/Class.h"

#include "rt/amf/AmfClasses.h"
#include "rt/core/CoreClasses.h"
#include "rt/dates/DatesClasses.h"
#include "rt/xml/XmlClasses.h"

#include "rt/core/Array.h"
#include "rt/amf/ByteArray.h"
#include "rt/dates/Date.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/amf/IExternalizable.h"
#include "rt/xml/Xml.h"

#include <cmath>

namespace rt {

QString Annotation::arg(const QString& key) const
{
    for (const auto& [k, v] : args)
        if (k == key)
            return v;
    return QString();
}

bool Annotation::has(const QString& keyOrWord) const
{
    // A bare word has an empty key and is matched by its value; the value of a keyed argument is
    // not matched. With alias="x" and skip, "alias" and "skip" are found but "x" is not.
    for (const auto& [k, v] : args)
        if (k == keyOrWord || (k.isEmpty() && v == keyOrWord))
            return true;
    return false;
}

const Annotation* PropertyInfo::annotation(const QString& annotationName) const
{
    for (const Annotation& a : annotations)
        if (a.name == annotationName)
            return &a;
    return nullptr;
}

// The class of classes.
const Class& Class::staticClass()
{
    return detail::defineClass<Class>("Class", Kind::Class, [](ClassBuilder<Class>& b) { b.noFactory(); });
}

const Class& Class::getClass() const
{
    return staticClass();
}

Class::Class(QString qualifiedName, Kind kind) : m_qualifiedName(std::move(qualifiedName)), m_kind(kind) {}

QString Class::dottedName() const
{
    QString n = m_qualifiedName;
    return n.replace(QStringLiteral("::"), QStringLiteral("."));
}

QString Class::name() const
{
    const qsizetype at = m_qualifiedName.lastIndexOf(QStringLiteral("::"));
    return at < 0 ? m_qualifiedName : m_qualifiedName.mid(at + 2);
}

QString Class::packageName() const
{
    const qsizetype at = m_qualifiedName.lastIndexOf(QStringLiteral("::"));
    return at < 0 ? QString() : m_qualifiedName.left(at);
}

// Records are compared by address, which relies on each class having a single record. A class
// counts as a subclass of itself, and the recursion also covers the interfaces that an interface
// builds on.
bool Class::isSubclassOf(const Class& other) const
{
    for (const Class* c = this; c; c = c->m_base) {
        if (c == &other)
            return true;
        for (const Class* i : c->m_interfaces)
            if (i->isSubclassOf(other))
                return true;
    }
    return false;
}

bool Class::isInstance(const Value& value) const
{
    // A record without a test matches no value.
    return m_isInstance && m_isInstance(value);
}

ObjectPtr Class::newInstance(const ValueList& args) const
{
    if (!m_factory)
        throw ArgumentError(QStringLiteral("%1 cannot be instantiated.").arg(m_qualifiedName), 2012);
    return m_factory(args);
}

// The search starts at this class and moves towards the base, so a redeclared property hides the
// inherited one. The pointer refers into the class's own list and stays valid only while that list
// is unchanged.
const PropertyInfo* Class::findProperty(const QString& propertyName) const
{
    for (const Class* c = this; c; c = c->m_base)
        for (const PropertyInfo& p : c->m_properties)
            if (p.name == propertyName)
                return &p;
    return nullptr;
}

const MethodInfo* Class::findMethod(const QString& methodName) const
{
    for (const Class* c = this; c; c = c->m_base)
        for (const MethodInfo& m : c->m_methods)
            if (m.name == methodName)
                return &m;
    return nullptr;
}

QList<const PropertyInfo*> Class::allProperties() const
{
    // The base links run from derived to base; prepending turns them round so that base members
    // come first.
    QList<const Class*> chain;
    for (const Class* c = this; c; c = c->m_base)
        chain.prepend(c);
    QList<const PropertyInfo*> out;
    for (const Class* c : chain)
        for (const PropertyInfo& p : c->m_properties) {
            // A redeclared property takes the slot of the inherited one. If the base has a and b
            // and the derived class has b and c, the result is a, the derived b, then c.
            const auto same =
                std::find_if(out.begin(), out.end(), [&](const PropertyInfo* q) { return q->name == p.name; });
            if (same == out.end())
                out.append(&p);
            else
                *same = &p;
        }
    return out;
}

QList<const PropertyInfo*> Class::accessors() const
{
    QList<const PropertyInfo*> out;
    for (const PropertyInfo* p : allProperties())
        if (!p->isVariable)
            out.append(p);
    return out;
}

QList<const PropertyInfo*> Class::variables() const
{
    QList<const PropertyInfo*> out;
    for (const PropertyInfo* p : allProperties())
        if (p->isVariable)
            out.append(p);
    return out;
}

// Unlike allProperties(), this does not merge by name: a method redeclared in a derived class
// appears once for each declaring class, the base's entry first.
QList<const MethodInfo*> Class::methods() const
{
    QList<const Class*> chain;
    for (const Class* c = this; c; c = c->m_base)
        chain.prepend(c);
    QList<const MethodInfo*> out;
    for (const Class* c : chain)
        for (const MethodInfo& m : c->m_methods)
            out.append(&m);
    return out;
}

// Only this class's own table is searched; static methods of a base class are not inherited.
Value Class::callStatic(const QString& staticName, const ValueList& args) const
{
    const auto it = m_statics.constFind(staticName);
    if (it == m_statics.cend())
        throw TypeError(QStringLiteral("%1 is not a function.").arg(staticName), 1006);
    return (*it)(args);
}

QString Class::toString() const
{
    return QStringLiteral("[class %1]").arg(name());
}

Value Class::value() const
{
    return Value(std::const_pointer_cast<Class>(ptr()));
}

namespace {
// The finite check is needed because an infinity equals its own truncation.
bool isIntegral(double d)
{
    return std::isfinite(d) && d == std::trunc(d);
}

} // namespace

const Class& Class::primitive(const QString& primitiveName)
{
    // Built once, on the first call. The table holds the shared pointers that keep these records
    // alive, since the registry stores only plain pointers.
    static const QHash<QString, std::shared_ptr<Class>> primitives = [] {
        QHash<QString, std::shared_ptr<Class>> table;
        const auto add = [&table](const QString& n, std::function<bool(const Value&)> test) {
            auto c = std::make_shared<Class>(n, Kind::Primitive);
            c->m_isInstance = std::move(test);
            ClassRegistry::instance().add(*c);
            table.insert(n, c);
        };
        add(QStringLiteral("Number"), [](const Value& v) { return v.isNumber(); });
        // Accepts a value by its number, not only by how it is stored: 3.0 passes and 3.5 fails.
        // The number 2147483648 is one above the range here but passes the "uint" test below.
        add(QStringLiteral("int"), [](const Value& v) {
            return v.isInt() || (v.isNumber() && isIntegral(v.toNumber()) && v.toNumber() >= -2147483648.0 &&
                                 v.toNumber() <= 2147483647.0);
        });
        add(QStringLiteral("uint"), [](const Value& v) {
            return v.isUInt() ||
                   (v.isNumber() && isIntegral(v.toNumber()) && v.toNumber() >= 0 && v.toNumber() <= 4294967295.0);
        });
        add(QStringLiteral("String"), [](const Value& v) { return v.isString(); });
        add(QStringLiteral("Boolean"), [](const Value& v) { return v.isBoolean(); });
        add(QStringLiteral("*"), [](const Value&) { return true; });
        return table;
    }();
    // Object and Array have full class records of their own, so they are answered before the table
    // is searched.
    if (primitiveName == u"Object")
        return Object::staticClass();
    if (primitiveName == u"Array")
        return Array::staticClass();
    const auto it = primitives.constFind(primitiveName);
    if (it == primitives.cend())
        throw ClassNotFoundError(primitiveName);
    return **it;
}

ClassRegistry::ClassRegistry() = default;

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const Class& cls)
{
    // A later class with the same qualified name replaces the earlier entry. The record must
    // outlive its use through the registry.
    m_classes.insert(cls.qualifiedName(), &cls);
}

QString ClassRegistry::normalise(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('/'), QLatin1Char('.'));
    if (n.contains(QStringLiteral("::")))
        return n;
    // Only the last dot separates the class from its package: "a/b/C" becomes "a.b.C" and then
    // "a.b::C". A name without a dot has no package and stays as it is.
    const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return n;
    return n.left(dot) + QStringLiteral("::") + n.mid(dot + 1);
}

const Class* ClassRegistry::find(const QString& name) const
{
    // Runs once, at the first lookup. The functions called here must not call find() themselves,
    // because re-entering the initialisation of a static variable is undefined behaviour.
    static const bool builtinsReady = [] {
        Class::primitive(QStringLiteral("*"));
        registerCoreClasses();
        registerDatesClasses();
        registerXmlClasses();
        registerAmfClasses();
        return true;
    }();
    Q_UNUSED(builtinsReady);
    if (name.isEmpty())
        return nullptr;
    // The name is tried as given first, so a lookup by the registered form skips the rewriting.
    if (const Class* c = m_classes.value(name))
        return c;
    return m_classes.value(normalise(name));
}

const Class& ClassRegistry::get(const QString& name) const
{
    if (const Class* c = find(name))
        return *c;
    throw ClassNotFoundError(name);
}

// Lists the classes added so far, in no particular order; unlike find(), it does not trigger the
// registration of the built-in ones.
QStringList ClassRegistry::names() const
{
    return m_classes.keys();
}

// Fills both directions, alias to class and class to alias. Aliases are stored and looked up
// exactly as given, without normalise().
void ClassRegistry::registerClassAlias(const QString& alias, const Class& cls)
{
    m_aliases.insert(alias, &cls);
    m_aliasByClass.insert(&cls, alias);
}

const Class* ClassRegistry::classByAlias(const QString& alias) const
{
    return m_aliases.value(alias);
}

QString ClassRegistry::aliasOf(const Class& cls) const
{
    return m_aliasByClass.value(&cls);
}

} // namespace rt
