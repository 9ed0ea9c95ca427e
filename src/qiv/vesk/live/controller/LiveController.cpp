/*
 * Drives a ServiceAction from a timer and turns its answers into the monitor's own events. start()
 * makes the timer, each tick loads the action with service and arguments and executes it, and
 * actionResult passes the answer on. The action is listened to from setAction onwards, not from
 * start(), so an answer that arrives after stop() is still announced.
 */
#include "qiv/vesk/live/controller/LiveController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/rpc/IService.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/events/TimerEvent.h"
#include "rt/loop/Timer.h"

namespace qiv::vesk::live::controller {

RT_DEFINE_CLASS(LiveController, "qiv.vesk.live.controller::LiveController", b)
{
    using C = LiveController;
    b.base<rt::EventDispatcher>()
        .property("monitorInterval", &C::monitorInterval, &C::setMonitorInterval)
        .property("action", &C::action, &C::setAction)
        .property("service", &C::service, &C::setService)
        .property("actionContext", &C::actionContext, &C::setActionContext)
        .property("monitorName", &C::monitorName, &C::setMonitorName)
        .method("start", &C::start)
        .method("stop", &C::stop);
}

LiveController::LiveController(const rt::Value& target) : EventDispatcher(target.objectPtr()) {}

LiveController::~LiveController()
{
    stop();
}

// A running timer keeps the period it was made with; the new interval counts from the next
// start().
void LiveController::setMonitorInterval(int interval)
{
    rt::PropertyNotifier::propertyChange(*this, m_monitorInterval, interval, QStringLiteral("monitorInterval"));
}

void LiveController::setService(const std::shared_ptr<os::ui::rpc::IService>& service)
{
    rt::PropertyNotifier::propertyChange(*this, m_service, service, QStringLiteral("service"));
}

void LiveController::setAction(const std::shared_ptr<os::ui::action::ServiceAction>& action)
{
    if (action == m_action)
        return;
    // The old action is kept for two uses: its listener must go, or its answers would still be
    // announced here, and the change event carries it as the old value.
    const auto old = m_action;
    if (old)
        old->removeEventListener(RESULT, rt::Listener(this, &LiveController::actionResult));
    m_action = action;
    // An action that has answered already replays that answer to the new listener.
    if (m_action)
        m_action->addEventListener(RESULT, rt::Listener(this, &LiveController::actionResult));
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("action"), rt::toValue(old),
                                                                 rt::toValue(m_action)));
}

void LiveController::start()
{
    stop();
    m_timer = rt::make<rt::Timer>(m_monitorInterval);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LiveController::tick));
    m_timer->start();
}

void LiveController::stop()
{
    if (!m_timer)
        return;
    // Dropping the timer is also what turns polling() false.
    m_timer->stop();
    m_timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LiveController::tick));
    m_timer.reset();
}

void LiveController::tick(const rt::EventPtr& /*event*/)
{
    if (!m_action)
        return;
    // Without a service here the action keeps the one it has, so clearing `service` doesn't take
    // back one already handed over.
    if (m_service)
        m_action->setService(rt::toValue(m_service));
    rt::ValueList arguments;
    // Only an Array supplies arguments: ["a", 5] is sent as a new ["a", 5], while a bare "a"
    // counts as unset and gives [null].
    if (const auto held = m_actionContext.as<rt::Array>())
        arguments = held->items();
    else
        arguments.push_back(rt::Value::null());
    m_action->setContext(rt::Value(rt::Array::create(std::move(arguments))));
    m_action->execute();
}

void LiveController::actionResult(const rt::EventPtr& event)
{
    // A result event that carries no data is still announced, with null.
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(RESULT, answer ? answer->data() : rt::Value::null()));
}

} // namespace qiv::vesk::live::controller
