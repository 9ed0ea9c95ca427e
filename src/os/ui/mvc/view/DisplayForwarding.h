#pragma once

#include "os/ui/mvc/view/Forwarding.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "rt/events/Listener.h"

namespace os::ui::mvc::view {

// The controller slot and the display contract, written once for every
// framework component.
//
// Reading `controller` while the slot is empty makes the component's kind of
// controller (createController) and stores it by the write below. A write of
// another controller stores it, registers the one-shot controllerChange
// handler and raises "controllerChange" (old and new controller, the
// component as source); the handler then moves every relay listener (the
// table's relays for this kind of component) from the old controller to the
// new one, so that the component re-dispatches on itself copies of the
// events of its current controller only. A write of null empties the slot
// and drops the relays. The component owns its controller; the relays hold
// the component weakly.
class DisplayForwarding : public virtual IDisplay, public virtual Forwarding {
public:
    static inline const QString CONTROLLER_CHANGE = controller::IControllerAware::CONTROLLER_CHANGE;

    controller::IControllerPtr controller() const override;
    void setController(const controller::IControllerPtr& controller) override;

    bool buildable() const override;
    void setBuildable(bool buildable) override;
    bool configurable() const override;
    void setConfigurable(bool configurable) override;
    bool editable() const override;
    void setEditable(bool editable) override;

    controller::IControllerPtr forwardingController() const override { return controller(); }
    // The controller held now, or null: reading it makes none.
    const controller::IControllerPtr& heldController() const { return m_controller; }

    // The one-shot handler of the slot's own "controllerChange".
    virtual void controllerChange(const rt::EventPtr& event);

protected:
    // A new controller of the component's kind, whose view is the component.
    virtual controller::IControllerPtr createController() = 0;

private:
    void moveRelays(const controller::IControllerPtr& from, const controller::IControllerPtr& to);

    controller::IControllerPtr m_controller;
    rt::Listener m_slotHandler;
};

} // namespace os::ui::mvc::view
