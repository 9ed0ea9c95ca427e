/*
 * Keeps the program's quit handler, notifier and background flags in one process-wide State.
 * Access goes through state(), which also registers reset() with Singletons, while setForeground()
 * filters repeated reports before they reach the notify functions. Those dispatch on a notifier
 * created at first use.
 */
#include "rt/system/Lifecycle.h"

#include "rt/core/Singletons.h"
#include "rt/system/InvokeEvent.h"

#include <QCoreApplication>

#include <utility>

namespace rt {

namespace {

struct State {
    std::shared_ptr<EventDispatcher> notifier;
    Lifecycle::QuitHandler quit;
    bool runInBackground = false;
    bool foreground = true;
    bool registered = false;
};

// The bare state, without registration. reset() uses it so that resetting does not register a new
// reset.
State& stored()
{
    static State s;
    return s;
}

// The state, with its reset registered for the next rt::Singletons::resetAll().
State& state()
{
    State& s = stored();
    if (!s.registered) {
        s.registered = true;
        Singletons::onCreated(&Lifecycle::reset);
    }
    return s;
}

void defaultQuit()
{
    QCoreApplication::quit();
}

} // namespace

std::shared_ptr<EventDispatcher> Lifecycle::notifier()
{
    State& s = state();
    if (!s.notifier)
        s.notifier = make<EventDispatcher>();
    return s.notifier;
}

void Lifecycle::quit()
{
    // A copy: the handler may replace itself while it runs.
    const QuitHandler handler = state().quit;
    if (handler)
        handler();
    else
        defaultQuit();
}

Lifecycle::QuitHandler Lifecycle::setQuitHandler(QuitHandler handler)
{
    // The answer is empty while the default is in force; handing it back later restores that
    // default.
    return std::exchange(state().quit, std::move(handler));
}

bool Lifecycle::notifyExiting()
{
    // The event is held in a variable so that it can be asked after the dispatch whether a
    // listener prevented it.
    const auto event = makeEvent<Event>(EXITING, false, true);
    notifier()->dispatchEvent(event);
    return !event->isDefaultPrevented();
}

void Lifecycle::notifyDeactivate()
{
    notifier()->dispatchEvent(makeEvent<Event>(DEACTIVATE));
}

void Lifecycle::notifyActivate()
{
    notifier()->dispatchEvent(makeEvent<Event>(ACTIVATE));
}

void Lifecycle::notifyInvoke(const ValueList& arguments)
{
    notifier()->dispatchEvent(make<InvokeEvent>(INVOKE, arguments));
}

void Lifecycle::setForeground(bool foreground)
{
    State& s = state();
    if (s.foreground == foreground)
        return;
    // Stored before the dispatch, so a listener that calls foreground() sees the new value.
    // Reports of false, false, true give one "deactivate" and one "activate".
    s.foreground = foreground;
    if (foreground)
        notifyActivate();
    else
        notifyDeactivate();
}

bool Lifecycle::foreground()
{
    return state().foreground;
}

bool Lifecycle::runInBackground()
{
    return state().runInBackground;
}

void Lifecycle::setRunInBackground(bool run)
{
    state().runInBackground = run;
}

// Replaces the whole State, the registered flag included. A notifier fetched earlier is no longer
// the one that notices go to, so fetch it again after a reset.
void Lifecycle::reset()
{
    // rt::Singletons forgets its resets once run: register again on the next use.
    stored() = State();
}

} // namespace rt
