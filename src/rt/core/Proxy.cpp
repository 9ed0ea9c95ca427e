/*
 * Routes property access either to the ordinary Object behaviour or to overridable hooks,
 * depending on whether the class declares the name. The public entries make that choice and the
 * hooks defined here are defaults that throw, so a subclass must override those for the operations
 * it is used with.
 */
#include "rt/core/Proxy.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"

namespace rt {

RT_DEFINE_CLASS(Proxy, "rt.core::Proxy", b)
{
    b.base<Object>().noFactory();
}

namespace {
// Being noreturn lets the hooks with a return type end in this call without a return statement.
[[noreturn]] void notImplemented(const char* hook)
{
    throw IllegalOperationError(
        QStringLiteral("The Proxy class does not implement %1. It must be overridden by a subclass.")
            .arg(QLatin1StringView(hook)),
        2088);
}
} // namespace

bool Proxy::declares(const QString& name) const
{
    const Class& cls = getClass();
    return cls.findProperty(name) || cls.findMethod(name);
}

Value Proxy::readProperty(const QString& name) const
{
    return declares(name) ? Object::readProperty(name) : hooks()->getProperty(name);
}

void Proxy::writeProperty(const QString& name, const Value& value)
{
    if (declares(name))
        Object::writeProperty(name, value);
    else
        setProperty(name, value);
}

bool Proxy::containsProperty(const QString& name) const
{
    return declares(name) || hooks()->hasProperty(name);
}

bool Proxy::hasOwnProperty(const QString& name) const
{
    // A declared method is not an own property: it answers false without asking the hook, although
    // containsProperty answers true for the same name.
    return getClass().findProperty(name) || (!getClass().findMethod(name) && hooks()->hasProperty(name));
}

bool Proxy::deleteKey(const QString& name)
{
    // A declared member cannot be deleted.
    return declares(name) ? false : deleteProperty(name);
}

QStringList Proxy::keys() const
{
    QStringList names;
    Proxy* self = hooks();
    // Only 0 ends the walk, so nextNameIndex must reach it in the end. If it answers 1, 2 and 0 in
    // turn, the names at 1 and 2 are listed.
    for (int i = self->nextNameIndex(0); i != 0; i = self->nextNameIndex(i))
        names.append(self->nextName(i).toString());
    return names;
}

Value Proxy::invokeMethod(const QString& name, const ValueList& args)
{
    return declares(name) ? Object::invokeMethod(name, args) : callProperty(name, args);
}

Value Proxy::getProperty(const QString&)
{
    notImplemented("getProperty");
}

void Proxy::setProperty(const QString&, const Value&)
{
    notImplemented("setProperty");
}

bool Proxy::hasProperty(const QString&)
{
    notImplemented("hasProperty");
}

bool Proxy::deleteProperty(const QString&)
{
    notImplemented("deleteProperty");
}

Value Proxy::callProperty(const QString&, const ValueList&)
{
    notImplemented("callProperty");
}

int Proxy::nextNameIndex(int)
{
    notImplemented("nextNameIndex");
}

Value Proxy::nextName(int)
{
    notImplemented("nextName");
}

Value Proxy::nextValue(int)
{
    notImplemented("nextValue");
}

} // namespace rt
