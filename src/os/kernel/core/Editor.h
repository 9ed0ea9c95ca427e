#pragma once

#include "os/kernel/core/IEditor.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "rt/core/WeakValue.h"

namespace os::kernel::core {

// The base of editors. It refers to its host without owning it (a host that
// has died reads as null), and a new host is announced to nobody.
class Editor : public event::OnDemandEventDispatcher, public virtual IEditor {
    RT_OBJECT
public:
    Editor();

    rt::Value host() const override { return m_host.get(); }
    void setHost(const rt::Value& host) override { m_host = host; }

private:
    rt::WeakValue m_host;
};

using EditorPtr = std::shared_ptr<Editor>;

} // namespace os::kernel::core
