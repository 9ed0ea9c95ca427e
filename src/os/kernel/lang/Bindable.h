#pragma once

#include "os/kernel/lang/IBindable.h"
#include "os/kernel/lang/IInvocationHandler.h"
#include "os/kernel/lang/IPropertyHandler.h"
#include "rt/core/Proxy.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace os::kernel::lang {

// An observable bag of free-form properties over a wrapped object (an empty
// dictionary unless one is given). Reads, presence tests, deletes and
// enumeration go to the property handler; calls of undeclared methods go to
// the invocation handler. A write that changes the value (by loose equality)
// is passed to the handler and then announced by the proxy itself as
// "propertyChange" of the update kind with the proxy as source, so a listener
// sees the handler's event first and the proxy's second.
//
// A subclass whose objectChangeHandler does more than the base should pass
// null here and call setObject from its own constructor: during this
// constructor the override is not reached yet.
class Bindable : public rt::Proxy, public virtual IBindable, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    static inline const QString OBJECT_CHANGE = QStringLiteral("objectChange");

    // A given object is stored and announced with "objectChange"; null changes nothing.
    explicit Bindable(const rt::Value& object = rt::Value::null());
    ~Bindable() override;

    // The wrapped object, made by createObject (and not announced) when none is stored.
    rt::Value getObject() override;
    // Stores a different object and announces it with the ChangeEvent
    // "objectChange"; the hook objectChangeHandler runs after the listeners
    // that were there before.
    void setObject(const rt::Value& object) override;

    IPropertyHandlerPtr getPropertyHandler() override;
    void setPropertyHandler(const IPropertyHandlerPtr& handler) override;
    IInvocationHandlerPtr getInvocationHandler() override;
    void setInvocationHandler(const IInvocationHandlerPtr& handler) override;

    // The handler's names, asked once: the same list as the walk by index,
    // without asking the handler again at every step.
    QStringList keys() const override;

protected:
    // The default wrapped object: an empty dictionary.
    virtual rt::Value createObject();
    // Runs once after each change of the wrapped object; the base only removes itself.
    virtual void objectChangeHandler(const rt::EventPtr& event);
    // The wrapped object when it is a property handler itself, otherwise an
    // ObjectPropertyHandler owned by this proxy.
    virtual IPropertyHandlerPtr createPropertyHandler();
    virtual IInvocationHandlerPtr createInvocationHandler();

    rt::Value getProperty(const QString& name) override;
    void setProperty(const QString& name, const rt::Value& value) override;
    bool hasProperty(const QString& name) override;
    bool deleteProperty(const QString& name) override;
    rt::Value callProperty(const QString& name, const rt::ValueList& args) override;
    int nextNameIndex(int index) override;
    rt::Value nextName(int index) override;
    rt::Value nextValue(int index) override;

    // This proxy as the owner its handlers are given.
    IProxyPtr proxy();

private:
    rt::Listener objectChangeListener();

    rt::Value m_object = rt::Value::null();
    IPropertyHandlerPtr m_propertyHandler;
    IInvocationHandlerPtr m_invocationHandler;
};

using BindablePtr = std::shared_ptr<Bindable>;

} // namespace os::kernel::lang
