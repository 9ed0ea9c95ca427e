#pragma once

#include "os/kernel/core/IAdapter.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "rt/core/WeakValue.h"

namespace os::kernel::core {

// The base of adapters. It refers to its owner without owning it (an owner
// that has died reads as null), and a new owner is announced to nobody.
class Adapter : public event::OnDemandEventDispatcher, public virtual IAdapter {
    RT_OBJECT
public:
    explicit Adapter(const rt::Value& owner = rt::Value::null());

    rt::Value owner() const override { return m_owner.get(); }
    void setOwner(const rt::Value& owner) override { m_owner = owner; }

private:
    rt::WeakValue m_owner;
};

using AdapterPtr = std::shared_ptr<Adapter>;

} // namespace os::kernel::core
