#pragma once

#include "os/ui/mvc/controller/ContentController.h"

namespace os::ui::window {

// The controller of a Window: a content controller that closes its window
// through the view manager.
//
// closeHandler (no arguments) runs first when set. closeAfterConfirm asks
// confirmHandler first (with the controller's context when there is one,
// else with nothing) and closes unless the handler answers false: a handler
// that answers nothing, or anything else, lets the window close, and a
// screen can still keep its window open by answering false.
class WindowController : public mvc::controller::ContentController {
    RT_OBJECT
public:
    explicit WindowController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~WindowController() override;

    const rt::Value& closeHandler() const { return m_closeHandler; }
    void setCloseHandler(const rt::Value& handler) { m_closeHandler = handler; }
    const rt::Value& confirmHandler() const { return m_confirmHandler; }
    void setConfirmHandler(const rt::Value& handler) { m_confirmHandler = handler; }

    void close();
    void closeAfterConfirm();

private:
    rt::Value m_closeHandler;
    rt::Value m_confirmHandler;
};

using WindowControllerPtr = std::shared_ptr<WindowController>;

} // namespace os::ui::window
