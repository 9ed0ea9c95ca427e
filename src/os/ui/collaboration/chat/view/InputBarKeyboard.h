#pragma once

#include "rt/events/Listener.h"

#include <functional>
#include <memory>

namespace tk {
class DisplayObjectContainer;
class Group;
} // namespace tk

namespace os::ui::collaboration::chat::view {

// How an input bar hears the soft keyboard: on the bar's stage, from the
// stage itself or from within the bar's text field. `opened` is told the
// keyboard opening; `closed` its closing, unless the bar closed it itself by
// taking the focus from the field (moveFocusToBar). The bar holds one; the
// listeners and the next-frame steps hold the bar weakly and go with it.
class InputBarKeyboard {
public:
    using FieldFn = std::function<const tk::DisplayObjectContainer*()>;

    InputBarKeyboard(tk::Group& bar, FieldFn field, std::function<void()> opened, std::function<void()> closed);
    ~InputBarKeyboard();
    InputBarKeyboard(const InputBarKeyboard&) = delete;
    InputBarKeyboard& operator=(const InputBarKeyboard&) = delete;

    // Hears the keyboard on the bar's stage now (false: stops hearing).
    void listen(bool listen);
    // Takes the focus from the field to the bar; the keyboard closing on the way is ours.
    void moveFocusToBar();
    // Runs `step` on the next frame, if the bar still lives.
    void later(std::function<void()> step);

private:
    bool fromOwnKeyboard(const rt::EventPtr& event) const;

    tk::Group& m_bar;
    FieldFn m_field;
    std::function<void()> m_opened;
    std::function<void()> m_closed;
    bool m_movingFocus = false;
    // The stage heard (weakly) and the listeners it holds.
    std::weak_ptr<rt::Object> m_listenedStage;
    rt::Listener m_onActivate;
    rt::Listener m_onDeactivate;
};

} // namespace os::ui::collaboration::chat::view
