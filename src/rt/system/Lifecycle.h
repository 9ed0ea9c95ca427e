#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {

// The running program's life as the framework sees it: how it quits, the
// notices its host gives when it is about to exit, leaves the foreground or
// comes back, and whether it keeps running while in the background.
//
// quit() ends the program through the quit handler: Qt's event loop quits by
// default; tests install a recorder (setQuitHandler) so that a quit can be
// seen and the test process goes on.
//
// The notices are events on notifier(): "exiting" (cancelable: a listener may
// prevent the exit), "deactivate", "activate" and "invoke" (the system
// started or resumed the program with arguments). Whoever hosts the program
// (its window, a platform integration, a test) announces them through
// notifyExiting(), notifyDeactivate(), notifyActivate() and notifyInvoke();
// the runtime never invents one. On Linux nothing announces an invoke: no
// address scheme opens the program.
//
// setForeground() turns the host's own state reports (which may repeat, or
// pass through several background states) into one "deactivate" on leaving
// the foreground and one "activate" on coming back. The program starts in
// the foreground.
//
// runInBackground is a flag for platforms that suspend programs in the
// background; desktop systems never do, so there it is only kept.
//
// The notifier, the handler and the flag are process-wide; reset() (also run
// by rt::Singletons::resetAll()) restores the defaults and drops the
// notifier's listeners.
class Lifecycle {
public:
    static inline const QString EXITING = QStringLiteral("exiting");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString INVOKE = QStringLiteral("invoke");

    using QuitHandler = std::function<void()>;

    Lifecycle() = delete;

    // Where the lifecycle notices are dispatched.
    static std::shared_ptr<EventDispatcher> notifier();

    // Ends the program (through the quit handler).
    static void quit();
    // Replaces the quit handler and answers the previous one; an empty
    // handler restores the default.
    static QuitHandler setQuitHandler(QuitHandler handler);

    // Dispatches "exiting"; answers whether the exit may go on (no listener
    // prevented it). It does not quit: the host does when this answers true.
    static bool notifyExiting();
    static void notifyDeactivate();
    static void notifyActivate();
    // Dispatches "invoke" (an rt::InvokeEvent) with the arguments the system
    // started or resumed the program with.
    static void notifyInvoke(const ValueList& arguments);
    // Reports whether the program is in the foreground; a change dispatches
    // "activate" or "deactivate", a repeated report nothing.
    static void setForeground(bool foreground);
    static bool foreground();

    static bool runInBackground();
    static void setRunInBackground(bool run);

    static void reset();
};

} // namespace rt
