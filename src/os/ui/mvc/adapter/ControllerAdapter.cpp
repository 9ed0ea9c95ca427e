/*
 * Ties an adapter to its controller by storing the controller as the adapter's owner and reading
 * it back with a cast. Setting a different controller stores it first and then dispatches the
 * change, so handlers already see the new one.
 */
#include "os/ui/mvc/adapter/ControllerAdapter.h"

#include "os/kernel/event/ChangeEvent.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

RT_DEFINE_CLASS(ControllerAdapter, "os.ui.mvc.adapter::ControllerAdapter", b)
{
    b.base<kernel::core::Adapter>()
        .implements<IControllerAdapter>()
        .property("controller", &ControllerAdapter::controller, &ControllerAdapter::setController)
        .property("view", &ControllerAdapter::view, &ControllerAdapter::setView)
        .method("initialized", &ControllerAdapter::initialized);
}

ControllerAdapter::ControllerAdapter(const controller::IControllerPtr& controller)
{
    // While this constructor runs, virtual calls stop at this class. A subclass whose
    // controllerChange must see the first controller has to call setController from its own
    // constructor.
    if (controller)
        setController(controller);
}

ControllerAdapter::~ControllerAdapter() = default;

controller::IControllerPtr ControllerAdapter::controller() const
{
    return rt::cachedAs<controller::IController>(owner());
}

void ControllerAdapter::setController(const controller::IControllerPtr& controller)
{
    // Read before setOwner replaces it, since the event needs the old controller to let subclasses
    // detach from it.
    const controller::IControllerPtr old = this->controller();
    if (old == controller)
        return;
    setOwner(rt::toValue(controller));
    // Registered again for each change, because the handler removes itself when it runs.
    addEventListener(CONTROLLER_CHANGE, rt::Listener(this, &ControllerAdapter::controllerChange));
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(CONTROLLER_CHANGE, false, false, QString(),
                                                            rt::Value::null(), rt::toValue(old),
                                                            rt::toValue(controller), toValue()));
}

rt::Value ControllerAdapter::view() const
{
    const auto controller = this->controller();
    return controller ? controller->view() : rt::Value::null();
}

void ControllerAdapter::setView(const rt::Value& view)
{
    // Without a controller the view is dropped, as the adapter has no place to store it.
    if (const auto controller = this->controller())
        controller->setView(view);
}

void ControllerAdapter::initialized(const rt::Value& /*document*/, const QString& /*id*/) {}

void ControllerAdapter::controllerChange(const rt::EventPtr& /*event*/)
{
    removeEventListener(CONTROLLER_CHANGE, rt::Listener(this, &ControllerAdapter::controllerChange));
}

} // namespace os::ui::mvc::adapter
