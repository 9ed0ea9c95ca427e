/*
 * Keeps the controller slot and the event relays that follow it. A write to the slot raises
 * "controllerChange" on the component, and the handler registered just before that moves the
 * relays from the old controller to the new one. The display properties below hold no state and go
 * through the forwarding table.
 */
#include "os/ui/mvc/view/DisplayForwarding.h"

#include "os/kernel/event/ChangeEvent.h"
#include "tk/core/UIComponent.h"

namespace os::ui::mvc::view {

using controller::IControllerPtr;

controller::IControllerPtr DisplayForwarding::controller() const
{
    // The const read may fill the slot. It goes through setController, so a controller made on
    // demand is announced and gets its relays like one that was assigned.
    if (!m_controller) {
        auto* self = const_cast<DisplayForwarding*>(this);
        self->setController(self->createController());
    }
    return m_controller;
}

void DisplayForwarding::setController(const IControllerPtr& controller)
{
    if (controller == m_controller)
        return;
    // The slot changes before the event goes out, so a listener that reads `controller` during a
    // replacement gets the new one.
    const IControllerPtr old = std::exchange(m_controller, controller);
    tk::UIComponent& component = forwardingComponent();
    // Drops the handler of an earlier write first, so that two are never registered together.
    if (m_slotHandler.isValid())
        component.removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    m_slotHandler = rt::Listener::bound(&component, [this](const rt::EventPtr& event) { controllerChange(event); });
    component.addEventListener(CONTROLLER_CHANGE, m_slotHandler);
    component.dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(CONTROLLER_CHANGE, false, false, QString(),
                                                                      rt::Value::null(), rt::toValue(old),
                                                                      rt::toValue(controller), component.toValue()));
}

void DisplayForwarding::controllerChange(const rt::EventPtr& event)
{
    // Removing itself first makes the handler one-shot; the next write to the slot registers a
    // fresh one.
    forwardingComponent().removeEventListener(CONTROLLER_CHANGE, m_slotHandler);
    const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event);
    if (!change)
        return;
    moveRelays(change->oldValue.as<controller::IController>(), change->newValue.as<controller::IController>());
}

void DisplayForwarding::moveRelays(const IControllerPtr& from, const IControllerPtr& to)
{
    tk::UIComponent& component = forwardingComponent();
    // Removal depends on a listener built anew from the same target and method being equal to the
    // one added earlier, so both must stay the same for adding and removing.
    const rt::Listener relay(static_cast<rt::EventDispatcher*>(&component), &rt::EventDispatcher::dispatchEvent);
    const QStringList types = ForwardingTable::instance().relays(carrier());
    // `from` is null for the first controller and `to` is null when the slot is cleared, so either
    // half may be skipped.
    if (from)
        for (const QString& type : types)
            from->removeEventListener(type, relay);
    if (to)
        for (const QString& type : types)
            to->addEventListener(type, relay);
}

bool DisplayForwarding::buildable() const
{
    return forwarded<bool>(QStringLiteral("buildable"));
}

void DisplayForwarding::setBuildable(bool buildable)
{
    forward(QStringLiteral("buildable"), buildable);
}

bool DisplayForwarding::configurable() const
{
    return forwarded<bool>(QStringLiteral("configurable"));
}

void DisplayForwarding::setConfigurable(bool configurable)
{
    forward(QStringLiteral("configurable"), configurable);
}

bool DisplayForwarding::editable() const
{
    return forwarded<bool>(QStringLiteral("editable"));
}

void DisplayForwarding::setEditable(bool editable)
{
    forward(QStringLiteral("editable"), editable);
}

} // namespace os::ui::mvc::view
