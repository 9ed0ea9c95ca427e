#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/loop/Timer.h"

namespace tk {
class MouseEvent;
class UIComponent;
} // namespace tk

namespace os::ui::control {

// Tells a tap from a long press on one component, its `target`, and reports
// either as one "pressEvent" (an ActionEvent whose data is {type: "click"}
// or {type: "press"}). A press held HOLD_MS without a pointer move is a
// long press, reported when the hold timer fires; a release before then
// without a move is a tap. Any move on the target before the timer fires
// cancels both; moves after are not watched.
//
// Each pointer down starts a fresh gesture: a hold timer left by an earlier
// gesture whose release was not seen on the target is stopped, and the
// held time and move mark are cleared, so that no old timer or mark turns
// a tap into something else.
//
// Writing `target`: a value that is no UI component is ignored; a component
// gets exactly one pointer-down and one pointer-up listener (a second
// write adds none); listeners on an earlier target stay. The timer's tick
// listener does not keep the controller alive. dispose() does nothing.
// This class writes a debug line at each step; the app's copy does not.
class PressController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PRESS_EVENT = QStringLiteral("pressEvent");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString PRESS = QStringLiteral("press");
    static constexpr double HOLD_MS = 500;

    PressController();
    ~PressController() override;

    rt::Value target() const;
    void setTarget(const rt::Value& target);
    // Held time in seconds as the timer counts it (0.5 once it fired).
    double count() const { return m_count; }
    bool isMove() const { return m_isMove; }
    const rt::TimerPtr& timer() const { return m_timer; }

    void dispose() {}

protected:
    // Writes a step of the gesture to the debug log.
    virtual void trace(const QString& step) const;

private:
    void mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseUpHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void timerHandler(const rt::EventPtr& event);
    void dropTimer();
    void dispatchPress(const QString& type);

    std::weak_ptr<tk::UIComponent> m_target;
    rt::TimerPtr m_timer;
    double m_count = 0;
    bool m_isMove = false;
};

} // namespace os::ui::control
