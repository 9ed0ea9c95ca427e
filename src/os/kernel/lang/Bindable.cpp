/*
 * Turns property access, calls and enumeration on a proxy into calls on two replaceable handlers.
 * Both handlers and the default wrapped object are made on first need and then kept. A property
 * write reads the old value through the handler, stores the new one and announces it from the
 * proxy. Replacing the wrapped object has its own event, with a hook that is hung on as a listener
 * for that single dispatch.
 */
#include "os/kernel/lang/Bindable.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/ObjectInvocationHandler.h"
#include "os/kernel/lang/ObjectPropertyHandler.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/events/PropertyChangeEvent.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Bindable, "os.kernel.lang::Bindable", b)
{
    b.base<rt::Proxy>()
        .implements<IBindable>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Bindable>(args.empty() ? rt::Value::null() : args[0]);
        })
        .method("getObject", &Bindable::getObject)
        .method("setObject", &Bindable::setObject)
        .method("getPropertyHandler", &Bindable::getPropertyHandler)
        .method("setPropertyHandler", &Bindable::setPropertyHandler)
        .method("getInvocationHandler", &Bindable::getInvocationHandler)
        .method("setInvocationHandler", &Bindable::setInvocationHandler);
}

Bindable::Bindable(const rt::Value& object) : DelegatingEventDispatcher(this)
{
    // Made at once: every dispatch of a proxy names it as the target, watched or not.
    dispatcher();
    setObject(object);
}

Bindable::~Bindable() = default;

rt::Value Bindable::getObject()
{
    // Also applies after setObject(null): the next read makes a fresh object in place of the null.
    if (m_object.isNullish())
        m_object = createObject();
    return m_object;
}

void Bindable::setObject(const rt::Value& object)
{
    // The field starts as null, so constructing with null stops here and leaves the object to be
    // made later.
    if (object.looseEquals(m_object))
        return;
    const rt::Value oldObject = m_object;
    m_object = object;
    // Added just before the dispatch so that it comes after the listeners already there. The
    // object is stored by then, so listeners and hook both find the new one through getObject().
    addEventListener(OBJECT_CHANGE, objectChangeListener());
    dispatchEvent(rt::make<event::ChangeEvent>(OBJECT_CHANGE, false, false, QString(), rt::Value::null(), oldObject,
                                               object, toValue()));
}

rt::Listener Bindable::objectChangeListener()
{
    return rt::Listener(this, &Bindable::objectChangeHandler);
}

rt::Value Bindable::createObject()
{
    return rt::Dictionary::create();
}

void Bindable::objectChangeHandler(const rt::EventPtr&)
{
    // An override that does not call this base method stays registered after the change.
    // objectChangeListener() builds an equal listener from the same object and method, which is
    // what lets the removal find it.
    removeEventListener(OBJECT_CHANGE, objectChangeListener());
}

IProxyPtr Bindable::proxy()
{
    return self<Bindable>();
}

IPropertyHandlerPtr Bindable::getPropertyHandler()
{
    // The handler is kept until setPropertyHandler replaces it. Setting null makes the next access
    // create one again.
    if (!m_propertyHandler)
        m_propertyHandler = createPropertyHandler();
    return m_propertyHandler;
}

void Bindable::setPropertyHandler(const IPropertyHandlerPtr& handler)
{
    m_propertyHandler = handler;
}

IPropertyHandlerPtr Bindable::createPropertyHandler()
{
    // Asking for the object here can itself create the default dictionary.
    if (auto own = getObject().as<IPropertyHandler>())
        return own;
    return rt::make<ObjectPropertyHandler>(proxy());
}

IInvocationHandlerPtr Bindable::getInvocationHandler()
{
    if (!m_invocationHandler)
        m_invocationHandler = createInvocationHandler();
    return m_invocationHandler;
}

void Bindable::setInvocationHandler(const IInvocationHandlerPtr& handler)
{
    m_invocationHandler = handler;
}

IInvocationHandlerPtr Bindable::createInvocationHandler()
{
    // Same choice as for properties: a wrapped object that handles invocations itself is used
    // directly, otherwise a handler is made that has this proxy as owner.
    if (auto own = getObject().as<IInvocationHandler>())
        return own;
    return rt::make<ObjectInvocationHandler>(proxy());
}

rt::Value Bindable::getProperty(const QString& name)
{
    return getPropertyHandler()->getProperty(name);
}

bool Bindable::hasProperty(const QString& name)
{
    return getPropertyHandler()->hasProperty(name);
}

void Bindable::setProperty(const QString& name, const rt::Value& value)
{
    const IPropertyHandlerPtr handler = getPropertyHandler();
    // The old value must be read before the write, since both the comparison and the event need
    // it. The handler is held in a local so that the read and the write go to the same one.
    const rt::Value oldValue = handler->getProperty(name);
    if (oldValue.looseEquals(value))
        return;
    handler->setProperty(name, value);
    dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), name, oldValue, value));
}

bool Bindable::deleteProperty(const QString& name)
{
    const IPropertyHandlerPtr handler = getPropertyHandler();
    // An absent name answers false without the handler being asked to delete.
    return handler->hasProperty(name) && handler->deleteProperty(name);
}

rt::Value Bindable::callProperty(const QString& name, const rt::ValueList& args)
{
    return getInvocationHandler()->callProperty(name, args);
}

int Bindable::nextNameIndex(int index)
{
    // Indexes run from 1, and 0 means start or end. With two names the walk goes 0 to 1, 1 to 2,
    // then 2 to 0, and index 1 stands for the name at position 0.
    return index < getPropertyHandler()->getPropertyNames()->length() ? index + 1 : 0;
}

rt::Value Bindable::nextName(int index)
{
    return getPropertyHandler()->getPropertyNames()->at(index - 1);
}

rt::Value Bindable::nextValue(int index)
{
    const IPropertyHandlerPtr handler = getPropertyHandler();
    return handler->getProperty(handler->getPropertyNames()->at(index - 1));
}

QStringList Bindable::keys() const
{
    // The cast is needed because the first enumeration may have to create the handler.
    return const_cast<Bindable*>(this)->getPropertyHandler()->getPropertyNames()->toStringList();
}

} // namespace os::kernel::lang
