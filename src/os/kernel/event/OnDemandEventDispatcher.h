#pragma once

#include "rt/core/Object.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace os::kernel::event {

// An event source of its own, as an object: the runtime's delegating
// dispatcher on rt::Object, with its inner dispatcher public. The inner
// dispatcher is made only when it is needed (the first addEventListener or a
// read of `dispatcher`); until then a dispatch reaches nobody.
class OnDemandEventDispatcher : public rt::Object, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    explicit OnDemandEventDispatcher(rt::IEventDispatcherPtr dispatcher = nullptr);
    ~OnDemandEventDispatcher() override;

    using DelegatingEventDispatcher::dispatcher;
    using DelegatingEventDispatcher::setDispatcher;

    // Declared here so that &OnDemandEventDispatcher::dispatchEvent is a
    // member of this class, as a listener's member function must be (it
    // re-dispatches another source's events).
    bool dispatchEvent(const rt::EventPtr& event) override;
};

using OnDemandEventDispatcherPtr = std::shared_ptr<OnDemandEventDispatcher>;

} // namespace os::kernel::event
