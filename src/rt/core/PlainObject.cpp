/*
 * Keeps a record's keys in the dynamic properties and reaches them by one of two routes. The
 * property overrides first ask isPlainRecord: an instance of Object's own class goes straight to
 * the dynamic store, any other goes through the general Object methods.
 */
#include "rt/core/PlainObject.h"

#include "rt/core/Class.h"

namespace rt {

PlainObject::PlainObject(std::initializer_list<std::pair<QString, Value>> entries)
{
    for (const auto& [name, value] : entries)
        dynamicProperties().insert(name, value);
}

std::shared_ptr<PlainObject> PlainObject::create(std::initializer_list<std::pair<QString, Value>> entries)
{
    return std::make_shared<PlainObject>(entries);
}

qsizetype PlainObject::size() const
{
    const auto* d = dynamicPropertiesIfAny();
    // A null store means no keys; members declared by a class are not counted.
    return d ? d->size() : 0;
}

bool PlainObject::isPlainRecord() const
{
    // Computed on the first call and then kept, so a member declared on Object later would not be
    // noticed.
    static const bool bare = [] {
        const Class& object = Object::staticClass();
        return object.allProperties().isEmpty() && object.methods().isEmpty();
    }();
    // Classes are compared by address, so a subclass with a class of its own takes the general
    // route.
    return bare && &getClass() == &Object::staticClass();
}

Value PlainObject::readProperty(const QString& name) const
{
    if (!isPlainRecord())
        return Object::readProperty(name);
    const auto* d = dynamicPropertiesIfAny();
    return d ? d->value(name) : Value();
}

void PlainObject::writeProperty(const QString& name, const Value& value)
{
    if (isPlainRecord())
        dynamicProperties().insert(name, value);
    else
        Object::writeProperty(name, value);
}

bool PlainObject::containsProperty(const QString& name) const
{
    if (!isPlainRecord())
        return Object::containsProperty(name);
    const auto* d = dynamicPropertiesIfAny();
    return d && d->contains(name);
}

bool PlainObject::hasOwnProperty(const QString& name) const
{
    if (!isPlainRecord())
        return Object::hasOwnProperty(name);
    const auto* d = dynamicPropertiesIfAny();
    return d && d->contains(name);
}

} // namespace rt
