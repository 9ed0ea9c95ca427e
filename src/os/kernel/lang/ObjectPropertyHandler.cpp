/*
 * Carries out property access by name on the object that a bindable proxy wraps, and lets the
 * proxy announce the changes. Reads go straight to the delegate. Writes and deletions take the old
 * value first, change the delegate and then send a PropertyChangeEvent through the owner, so
 * listeners find the change already made.
 */
#include "os/kernel/lang/ObjectPropertyHandler.h"

#include "os/kernel/util/ObjectUtils.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(ObjectPropertyHandler, "os.kernel.lang::ObjectPropertyHandler", b)
{
    b.base<rt::Object>()
        .implements<IPropertyHandler>()
        .property("owner", &ObjectPropertyHandler::owner, &ObjectPropertyHandler::setOwner)
        .property("delegate", &ObjectPropertyHandler::delegate, &ObjectPropertyHandler::setDelegate);
}

ObjectPropertyHandler::ObjectPropertyHandler(const IProxyPtr& owner)
{
    // Going through setOwner() sets both owner fields; the class name makes plain that no override
    // in a subclass is called during construction.
    ObjectPropertyHandler::setOwner(owner);
}

void ObjectPropertyHandler::setOwner(const IProxyPtr& owner)
{
    m_owner = owner;
    // The cast is done once here and reused by the delegate accessors, so the two fields must
    // change together. An owner that is not bindable leaves this one empty.
    m_bindableOwner = std::dynamic_pointer_cast<IBindable>(owner);
}

rt::Value ObjectPropertyHandler::delegate() const
{
    const IBindablePtr bindable = bindableOwner();
    return bindable ? bindable->getObject() : rt::Value::null();
}

void ObjectPropertyHandler::setDelegate(const rt::Value& object)
{
    if (const IBindablePtr bindable = bindableOwner())
        bindable->setObject(object);
}

rt::ArrayPtr ObjectPropertyHandler::getPropertyNames()
{
    return rt::Array::fromStrings(util::ObjectUtils::getProperties(delegate()));
}

bool ObjectPropertyHandler::hasProperty(const rt::Value& name)
{
    const rt::Value object = delegate();
    // The object test has to come first, because objectPtr() is used right after it. Null and
    // plain values simply have no properties.
    return object.isObject() && object.objectPtr()->hasOwnProperty(name.toString());
}

rt::Value ObjectPropertyHandler::getProperty(const rt::Value& name)
{
    return delegate().get(name.toString());
}

void ObjectPropertyHandler::setProperty(const rt::Value& name, const rt::Value& value)
{
    const QString key = name.toString();
    const rt::Value object = delegate();
    // Must be read before the write, or the event would carry the new value twice.
    const rt::Value oldValue = object.get(key);
    object.set(key, value);
    // No comparison is made: setting 3 over 3 is announced as well.
    notifyOwner(rt::PropertyChangeEventKind::UPDATE, key, oldValue, value);
}

bool ObjectPropertyHandler::deleteProperty(const rt::Value& name)
{
    // Passing this test also ensures that the delegate is an object, which the objectPtr() call
    // below depends on.
    if (!hasProperty(name))
        return false;
    const QString key = name.toString();
    const rt::Value object = delegate();
    // Read before the key goes, since the event still has to report it.
    const rt::Value oldValue = object.get(key);
    const bool deleted = object.objectPtr()->deleteKey(key);
    notifyOwner(rt::PropertyChangeEventKind::DELETE, key, oldValue, rt::Value());
    return deleted;
}

void ObjectPropertyHandler::notifyOwner(const QString& kind, const QString& name, const rt::Value& oldValue,
                                        const rt::Value& newValue)
{
    // Without an owner the change stays made and no event is sent. The event's last argument is
    // this handler, not the proxy that dispatches it.
    if (const IProxyPtr proxy = owner())
        proxy->dispatchEvent(rt::make<rt::PropertyChangeEvent>(rt::PropertyChangeEvent::PROPERTY_CHANGE, false, false,
                                                               kind, name, oldValue, newValue, toValue()));
}

} // namespace os::kernel::lang
