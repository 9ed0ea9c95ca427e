#pragma once

#include "rt/events/IEventDispatcher.h"
#include "rt/core/Object.h"

namespace os::kernel::event {

// An event source whose inner dispatcher is made only when it is needed: by
// the first addEventListener or a read of `dispatcher`. Until then a dispatch
// reaches nobody and costs one test; testing and removing listeners never
// make the inner dispatcher.
class OnDemandEventDispatcher : public rt::Object, public virtual rt::IEventDispatcher {
    RT_OBJECT
public:
    explicit OnDemandEventDispatcher(rt::IEventDispatcherPtr dispatcher = nullptr);
    ~OnDemandEventDispatcher() override;

    // The inner dispatcher, made by createDispatcher when none is stored.
    rt::IEventDispatcherPtr dispatcher();
    // Null returns to the state without one: the next listener gets a fresh
    // dispatcher, and the old one's listeners are no longer reached.
    void setDispatcher(rt::IEventDispatcherPtr dispatcher);

    void addEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture = false) override;
    // True without an inner dispatcher (nobody is called).
    bool dispatchEvent(const rt::EventPtr& event) override;
    bool hasEventListener(const QString& type) const override;
    bool willTrigger(const QString& type) const override;

protected:
    // A plain dispatcher whose events name this object as their target.
    // Subclasses return a delegate of their platform here.
    virtual rt::IEventDispatcherPtr createDispatcher();

private:
    rt::IEventDispatcherPtr m_dispatcher;
};

using OnDemandEventDispatcherPtr = std::shared_ptr<OnDemandEventDispatcher>;

} // namespace os::kernel::event
