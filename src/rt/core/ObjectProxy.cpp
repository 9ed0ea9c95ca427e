/*
 * Forwards property access, key listing and text conversion to one held object. Each path that
 * sets that object, from the constructor to deserialization, runs through setObject, which makes
 * sure it really is an object; the forwarding methods rely on this and dereference it without a
 * test.
 */
#include "rt/core/ObjectProxy.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"

namespace rt {

RT_DEFINE_CLASS(ObjectProxy, "rt.core::ObjectProxy", b)
{
    b.base<Object>().implements<IExternalizable>().dynamic();
}

ObjectProxy::ObjectProxy(Value object)
{
    setObject(std::move(object));
}

std::shared_ptr<ObjectProxy> ObjectProxy::create(Value object)
{
    return make<ObjectProxy>(std::move(object));
}

void ObjectProxy::setObject(Value object)
{
    // A proxy that reached itself through other proxies would recurse
    // without end on its first member access.
    for (Value inner = object; inner.isObject(); inner = static_cast<const ObjectProxy&>(*inner.objectPtr()).m_object) {
        if (inner.objectPtr() == this)
            throw ArgumentError(QStringLiteral("An ObjectProxy cannot stand for itself."));
        // The static_cast in the loop header runs only after this test has passed, so the walk
        // ends at the first object that is no proxy.
        if (!inner.is<ObjectProxy>())
            break;
    }
    // Assigned only after the walk, so a throw leaves the previous object in place.
    m_object = object.isObject() ? std::move(object) : Value(make<PlainObject>());
}

Value ObjectProxy::readProperty(const QString& name) const
{
    return m_object.objectPtr()->readProperty(name);
}

void ObjectProxy::writeProperty(const QString& name, const Value& value)
{
    m_object.objectPtr()->writeProperty(name, value);
}

bool ObjectProxy::containsProperty(const QString& name) const
{
    return m_object.objectPtr()->containsProperty(name);
}

bool ObjectProxy::hasOwnProperty(const QString& name) const
{
    return m_object.objectPtr()->hasOwnProperty(name);
}

bool ObjectProxy::deleteKey(const QString& name)
{
    return m_object.objectPtr()->deleteKey(name);
}

QStringList ObjectProxy::keys() const
{
    return m_object.objectPtr()->keys();
}

QString ObjectProxy::toString() const
{
    return m_object.objectPtr()->toString();
}

void ObjectProxy::writeExternal(IDataOutput& output) const
{
    output.writeObject(m_object);
}

void ObjectProxy::readExternal(IDataInput& input)
{
    // Goes through setObject so that a null or primitive read from the input becomes an empty
    // plain object.
    setObject(input.readObject());
}

} // namespace rt
