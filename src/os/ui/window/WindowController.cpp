/*
 * Closes a window through the view manager, with two optional script functions on the way.
 * closeAfterConfirm() may stop at the confirm handler's answer; otherwise it continues into
 * close(), which runs the close handler and then closes the view.
 */
#include "os/ui/window/WindowController.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"

namespace os::ui::window {

RT_DEFINE_CLASS(WindowController, "os.ui.window::WindowController", b)
{
    b.base<mvc::controller::ContentController>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments left out become null, so a controller can be created without a view or a
            // model.
            return rt::make<WindowController>(args.size() > 0 ? args[0] : rt::Value::null(),
                                              args.size() > 1 ? args[1] : rt::Value::null());
        })
        .property("closeHandler", &WindowController::closeHandler, &WindowController::setCloseHandler)
        .property("confirmHandler", &WindowController::confirmHandler, &WindowController::setConfirmHandler)
        .method("close", &WindowController::close)
        .method("closeAfterConfirm", &WindowController::closeAfterConfirm);
}

WindowController::WindowController(const rt::Value& view, const rt::Value& model) : ContentController(view, model) {}

WindowController::~WindowController() = default;

void WindowController::close()
{
    // The view manager may drop the last other hold on the window and so on this controller.
    const auto alive = self<WindowController>();
    // The handler's result is ignored: it can act before the window closes but cannot prevent it.
    if (const auto handler = m_closeHandler.as<rt::Function>())
        (*handler)();
    Surface::viewManager()->close(view());
}

void WindowController::closeAfterConfirm()
{
    // The confirm handler may itself drop the window, and close() still needs this controller
    // afterwards.
    const auto alive = self<WindowController>();
    if (const auto handler = m_confirmHandler.as<rt::Function>()) {
        const rt::Value context = this->context();
        const rt::Value answer = context.isNullish() ? (*handler)() : (*handler)({context});
        // Only a boolean false stops the close; null, 0 or an empty text lets it go on.
        if (answer.isBoolean() && !answer.toBoolean())
            return;
    }
    close();
}

} // namespace os::ui::window
