#pragma once

#include "os/kernel/lang/IBindable.h"
#include "os/kernel/lang/IPropertyHandler.h"
#include "rt/core/Object.h"

namespace os::kernel::lang {

// The property handler of a bindable proxy: it reads and writes the proxy's
// wrapped object, fetched from the owner on every access so that it follows
// a new wrapped object, and announces each write and delete on the owner as
// "propertyChange" with itself as source. It makes no equality test of its
// own: the proxy does that before it writes.
//
// The owner is held weakly (the owner keeps its handler); without an owner
// the handler sees no wrapped object.
class ObjectPropertyHandler : public rt::Object, public virtual IPropertyHandler {
    RT_OBJECT
public:
    explicit ObjectPropertyHandler(const IProxyPtr& owner = nullptr);

    IProxyPtr owner() const override { return m_owner.lock(); }
    void setOwner(const IProxyPtr& owner) override;

    // The owner's wrapped object (null without a bindable owner).
    rt::Value delegate() const;
    // Replaces the owner's wrapped object.
    void setDelegate(const rt::Value& object);

    // The wrapped object's keys, or the accessor and variable names of a typed one.
    rt::ArrayPtr getPropertyNames() override;
    // The wrapped object has an own property of that name.
    bool hasProperty(const rt::Value& name) override;
    // Undefined when the wrapped object has none.
    rt::Value getProperty(const rt::Value& name) override;
    void setProperty(const rt::Value& name, const rt::Value& value) override;
    // False, and nothing sent, when the name is missing.
    bool deleteProperty(const rt::Value& name) override;

protected:
    // Sends a "propertyChange" event of that kind on the owner.
    void notifyOwner(const QString& kind, const QString& name, const rt::Value& oldValue, const rt::Value& newValue);

    // The owner as a bindable proxy (null when it is none).
    IBindablePtr bindableOwner() const { return m_bindableOwner.lock(); }

private:
    std::weak_ptr<IProxy> m_owner;
    // The same owner, cast once: handlers reach it on every access.
    std::weak_ptr<IBindable> m_bindableOwner;
};

using ObjectPropertyHandlerPtr = std::shared_ptr<ObjectPropertyHandler>;

} // namespace os::kernel::lang
