#pragma once

#include "os/kernel/lang/IBindable.h"
#include "os/kernel/lang/IInvocationHandler.h"
#include "rt/core/Object.h"

namespace os::kernel::lang {

// The invocation handler of a bindable proxy: a call of an undeclared method
// calls the function that the wrapped object holds under that name, with the
// wrapped object as receiver. The owner is held weakly.
class ObjectInvocationHandler : public rt::Object, public virtual IInvocationHandler {
    RT_OBJECT
public:
    explicit ObjectInvocationHandler(const IProxyPtr& owner = nullptr);

    IProxyPtr owner() const override { return m_owner.lock(); }
    void setOwner(const IProxyPtr& owner) override { m_owner = owner; }

    rt::Value delegate() const;
    void setDelegate(const rt::Value& object);

    // Raises TypeError when the wrapped object holds no function of that name.
    rt::Value callProperty(const rt::Value& name, const rt::ValueList& args) override;

private:
    std::weak_ptr<IProxy> m_owner;
};

using ObjectInvocationHandlerPtr = std::shared_ptr<ObjectInvocationHandler>;

} // namespace os::kernel::lang
