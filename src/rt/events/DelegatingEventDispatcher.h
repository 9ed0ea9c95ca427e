#pragma once

#include "rt/events/IEventDispatcher.h"

namespace rt {

// The five event-source calls of a class that hands them to an inner
// dispatcher, for a class that has another base than EventDispatcher. The
// inner dispatcher is made only when it is needed: by the first
// addEventListener or a call of dispatcher(). Until then a dispatch reaches
// nobody and costs one test; testing and removing listeners never make it.
// The class that mixes this in owns the inner dispatcher; the inner dispatcher
// names the target weakly, so no cycle forms.
class DelegatingEventDispatcher : public virtual IEventDispatcher {
public:
    // `target` is what the default inner dispatcher names as the target of
    // its events: the object that mixes this in. `dispatcher`, when given,
    // is used instead of making one.
    explicit DelegatingEventDispatcher(const Object* target, IEventDispatcherPtr dispatcher = nullptr);
    ~DelegatingEventDispatcher() override;

    void addEventListener(const QString& type, const Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeEventListener(const QString& type, const Listener& listener, bool useCapture = false) override;
    // True without an inner dispatcher (nobody is called).
    bool dispatchEvent(const EventPtr& event) override;
    bool hasEventListener(const QString& type) const override;
    bool willTrigger(const QString& type) const override;

protected:
    // The inner dispatcher, made by createDispatcher when none is stored.
    IEventDispatcherPtr dispatcher();
    // Null returns to the state without one: the next listener gets a fresh
    // dispatcher, and the old one's listeners are no longer reached.
    void setDispatcher(IEventDispatcherPtr dispatcher);

    // A plain EventDispatcher whose events name the target. A class whose
    // platform supplies the dispatcher (a delegate) returns that one here.
    virtual IEventDispatcherPtr createDispatcher();

private:
    const Object* m_target;
    IEventDispatcherPtr m_dispatcher;
};

} // namespace rt
