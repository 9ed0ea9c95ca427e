/*
 * Lets an object act as an event source through an inner dispatcher that can be supplied, replaced
 * or made on demand. The property getter receives a const object, yet reading may create the
 * dispatcher, hence the cast.
 */
#include "os/kernel/event/OnDemandEventDispatcher.h"

#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(OnDemandEventDispatcher, "os.kernel.event::OnDemandEventDispatcher", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        // Reading the property makes the dispatcher, as reading the getter does.
        .property(
            "dispatcher",
            [](const OnDemandEventDispatcher& o) { return const_cast<OnDemandEventDispatcher&>(o).dispatcher(); },
            &OnDemandEventDispatcher::setDispatcher);
}

OnDemandEventDispatcher::OnDemandEventDispatcher(rt::IEventDispatcherPtr dispatcher)
    : DelegatingEventDispatcher(this, std::move(dispatcher))
{
}

OnDemandEventDispatcher::~OnDemandEventDispatcher() = default;

bool OnDemandEventDispatcher::dispatchEvent(const rt::EventPtr& event)
{
    // The qualified name calls the base version directly; an unqualified call would re-enter this
    // override without end.
    return DelegatingEventDispatcher::dispatchEvent(event);
}

} // namespace os::kernel::event
