#pragma once

#include "os/kernel/core/Adapter.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// The base of a controller's adapters. The controller is the adapter's
// owner, held weakly: the controller owns its adapters. A new controller is
// announced as a ChangeEvent "controllerChange", after which the one-shot
// handler controllerChange runs; subclasses extend it to move their
// listeners from the old controller to the new one.
class ControllerAdapter : public kernel::core::Adapter, public virtual IControllerAdapter {
    RT_OBJECT
public:
    static inline const QString CONTROLLER_CHANGE = QStringLiteral("controllerChange");

    // A given controller is set (and announced) at once.
    explicit ControllerAdapter(const controller::IControllerPtr& controller = nullptr);
    ~ControllerAdapter() override;

    controller::IControllerPtr controller() const override;
    void setController(const controller::IControllerPtr& controller) override;
    // The controller's view (reading it may make the view).
    rt::Value view() const override;
    void setView(const rt::Value& view);
    // Does nothing.
    void initialized(const rt::Value& document, const QString& id) override;

    // Runs once per change of the controller; the base only removes itself.
    virtual void controllerChange(const rt::EventPtr& event);

protected:
    template <class A>
    using Handler = void (A::*)(const rt::EventPtr&);

    // Moves the subclass's listeners (event type, handler) from the old
    // controller of a "controllerChange" to the new one; a controller that
    // `accepts` refuses is left alone.
    template <class A>
    void moveControllerListeners(const rt::EventPtr& event,
                                 std::initializer_list<std::pair<const QString&, Handler<A>>> relays,
                                 bool (*accepts)(const rt::Value&) = nullptr)
    {
        const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event);
        if (!change)
            return;
        auto* self = static_cast<A*>(this);
        const auto sourceOf = [accepts](const rt::Value& controller) {
            return !accepts || accepts(controller) ? controller.as<rt::IEventDispatcher>() : nullptr;
        };
        if (const auto old = sourceOf(change->oldValue))
            for (const auto& [type, handler] : relays)
                old->removeEventListener(type, rt::Listener(self, handler));
        if (const auto next = sourceOf(change->newValue))
            for (const auto& [type, handler] : relays)
                next->addEventListener(type, rt::Listener(self, handler));
    }
};

using ControllerAdapterPtr = std::shared_ptr<ControllerAdapter>;

} // namespace os::ui::mvc::adapter
