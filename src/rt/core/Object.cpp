/*
 * Implements the property protocol that framework objects inherit. Each operation consults the
 * record returned by the virtual getClass(), so a subclass's declared members are found here
 * without overrides, and then the object's own table of ad hoc keys. Declared names take
 * precedence over ad hoc ones. Methods can be called directly or read as bound closures.
 */
#include "rt/core/Object.h"

#include "rt/core/Class.h"
#include "rt/core/DynamicProperties.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

namespace rt {

const Class& Object::staticClass()
{
    return detail::defineClass<Object>("Object", Class::Kind::Class, [](ClassBuilder<Object>& b) {
        // The factory makes a PlainObject, not a bare Object.
        b.dynamic().factory([](const ValueList&) -> ObjectPtr { return make<PlainObject>(); });
    });
}

const Class& Object::getClass() const
{
    return staticClass();
}

Object::Object() = default;
Object::~Object() = default;

QString Object::qualifiedClassName() const
{
    return getClass().qualifiedName();
}

bool Object::isDynamic() const
{
    return getClass().isDynamicClass();
}

Value Object::readProperty(const QString& name) const
{
    const Class& cls = getClass();
    // A write-only property reads as undefined; the search stops here and does not go on to the ad
    // hoc keys.
    if (const PropertyInfo* p = cls.findProperty(name))
        return p->readable() ? p->getter(*this) : Value();
    if (const MethodInfo* m = cls.findMethod(name)) {
        // A method read as a value is a closure bound to this object.
        std::weak_ptr<const Object> weakSelf = weak_from_this();
        // The closure copies the callable and holds the object weakly, so storing a method does
        // not keep its object alive. Called after the object has died, it returns undefined.
        auto call = m->call;
        return make<Function>(
            [weakSelf, call](const Value&, const ValueList& args) {
                auto self = std::const_pointer_cast<Object>(weakSelf.lock());
                return self ? call(*self, args) : Value();
            },
            m->name);
    }
    return m_dynamic.value(name);
}

void Object::writeProperty(const QString& name, const Value& value)
{
    const Class& cls = getClass();
    if (const PropertyInfo* p = cls.findProperty(name)) {
        if (!p->writable())
            throw ReferenceError(
                QStringLiteral("Illegal write to read-only property %1 on %2.").arg(name, cls.qualifiedName()), 1074);
        p->setter(*this, value);
        return;
    }
    // Even a dynamic class may not store a key under a method's name, since readProperty() would
    // find the method first and never return it.
    if (!cls.isDynamicClass() || cls.findMethod(name))
        throw ReferenceError(QStringLiteral("Cannot create property %1 on %2.").arg(name, cls.qualifiedName()), 1056);
    dynamicProperties().insert(name, value);
}

bool Object::containsProperty(const QString& name) const
{
    const Class& cls = getClass();
    return cls.findProperty(name) || cls.findMethod(name) || m_dynamic.contains(name);
}

bool Object::hasOwnProperty(const QString& name) const
{
    // Unlike containsProperty(), declared methods are left out.
    return getClass().findProperty(name) || m_dynamic.contains(name);
}

bool Object::deleteKey(const QString& name)
{
    if (m_dynamic.remove(name))
        return true;
    // A name that exists nowhere counts as deleted; only a declared property or method gives
    // false.
    return !getClass().findProperty(name) && !getClass().findMethod(name);
}

QStringList Object::keys() const
{
    return m_dynamic.names();
}

Value Object::invokeMethod(const QString& name, const ValueList& args)
{
    // Declared methods are called straight away, without building the closure that readProperty()
    // would make.
    if (const MethodInfo* m = getClass().findMethod(name))
        return m->call(*this, args);
    // readProperty() is virtual, so a function held in a subclass's own storage, such as a
    // Dictionary entry, is found too. It receives this object as its receiver.
    const Value member = readProperty(name);
    if (auto f = member.as<Function>())
        return f->call(toValue(), args);
    throw TypeError(QStringLiteral("%1 is not a function.").arg(name), 1006);
}

QString Object::toString() const
{
    return QStringLiteral("[object %1]").arg(getClass().name());
}

Value Object::primitiveValue() const
{
    return Value();
}

bool Object::looseEqualsObject(const Object& other) const
{
    return this == &other;
}

std::weak_ptr<void> Object::lifeToken() const
{
    // Created on first request. The object holds the only strong reference and hands out weak
    // ones, so the token expires when the object is destroyed.
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>(0);
    return m_lifeToken;
}

Value Object::toValue() const
{
    // Locking the weak pointer gives an empty pointer when no shared_ptr owns the object, where
    // shared_from_this() would throw.
    return Value(std::const_pointer_cast<Object>(weak_from_this().lock()));
}

} // namespace rt
