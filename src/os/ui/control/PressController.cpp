/*
 * Runs each gesture over three shared fields: m_timer, m_count and m_isMove. A pointer down resets
 * them, starts a one-shot timer and begins watching moves. The tick or the release, whichever
 * comes first, stops the watching and decides the outcome. m_count tells the release whether the
 * tick has already run (0 before, 0.5 after), so one gesture reports at most one event.
 */
#include "os/ui/control/PressController.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/Log.h"
#include "tk/core/UIComponent.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PressController, "os.ui.control::PressController", b)
{
    b.base<rt::EventDispatcher>()
        .property("target", &PressController::target, &PressController::setTarget)
        .method("dispose", &PressController::dispose);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("os.ui.control.PressController"));
    return logger;
}
} // namespace

PressController::PressController() = default;

PressController::~PressController()
{
    dropTimer();
}

rt::Value PressController::target() const
{
    const auto target = m_target.lock();
    return target ? rt::Value(target) : rt::Value::null();
}

void PressController::setTarget(const rt::Value& value)
{
    const auto target = value.as<tk::UIComponent>();
    if (!target)
        return;
    // The reference is weak, so the controller does not keep its target alive and every use has to
    // lock it first.
    m_target = target;
    const rt::Listener down(this, &PressController::mouseDownHandler);
    const rt::Listener up(this, &PressController::mouseUpHandler);
    // Removing before adding keeps one listener of each kind when the same target is written
    // again. This relies on listeners built from the same object and method being equal.
    target->removeEventListener(tk::MouseEvent::MOUSE_DOWN, down);
    target->removeEventListener(tk::MouseEvent::MOUSE_UP, up);
    target->addEventListener(tk::MouseEvent::MOUSE_DOWN, down);
    target->addEventListener(tk::MouseEvent::MOUSE_UP, up);
    target->removeEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &PressController::mouseMoveHandler));
}

void PressController::trace(const QString& step) const
{
    log().debug(QStringLiteral("{0}: count {1}, isMove {2}"), step, m_count, m_isMove);
}

void PressController::mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    const auto target = m_target.lock();
    if (!target)
        return;
    // A fresh gesture: nothing left from one whose release was not seen here.
    dropTimer();
    m_count = 0;
    m_isMove = false;
    target->addEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &PressController::mouseMoveHandler));
    m_timer = rt::make<rt::Timer>(HOLD_MS, 1);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &PressController::timerHandler));
    m_timer->start();
    trace(QStringLiteral("down"));
}

void PressController::mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    m_isMove = true;
    trace(QStringLiteral("move"));
}

void PressController::timerHandler(const rt::EventPtr& /*event*/)
{
    if (const auto target = m_target.lock())
        target->removeEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &PressController::mouseMoveHandler));
    // HOLD_MS is a double, so 500 / 1000 gives 0.5. As an integer division it would give 0, and
    // the tap test in mouseUpHandler() could not pass.
    m_count += HOLD_MS / 1000;
    trace(QStringLiteral("tick"));
    if (!m_isMove && m_count >= HOLD_MS / 1000)
        dispatchPress(PRESS);
}

void PressController::mouseUpHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    // A target that is gone skips only this removal; the gesture is still finished below.
    if (const auto target = m_target.lock())
        target->removeEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &PressController::mouseMoveHandler));
    // No timer means no pointer down was seen, so this release belongs to no gesture. A timer that
    // has fired stays set until here.
    if (!m_timer)
        return;
    // The tick is unhooked before the dispatch, so a hold time that runs out while click listeners
    // work cannot report a long press too.
    m_timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &PressController::timerHandler));
    trace(QStringLiteral("up"));
    // Released after 200 ms without a move, m_count is 0 and a click goes out. After 700 ms it is
    // 0.5, the press was already reported, and nothing more is sent.
    if (!m_isMove && m_count < HOLD_MS / 1000)
        dispatchPress(CLICK);
    m_count = 0;
    dropTimer();
    m_isMove = false;
}

void PressController::dropTimer()
{
    // Callable at any time, also with no timer, as on the first pointer down or in the destructor.
    // Resetting the pointer is also what marks the gesture as over.
    if (!m_timer)
        return;
    m_timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &PressController::timerHandler));
    m_timer->stop();
    m_timer.reset();
}

void PressController::dispatchPress(const QString& type)
{
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(
        PRESS_EVENT, rt::Value(rt::PlainObject::create({{QStringLiteral("type"), type}}))));
}

} // namespace os::ui::control
