#pragma once

#include <QString>

#include <exception>

namespace rt {

// The loop's entry points (deferred, timed and frame calls, network
// callbacks, input from the window) run handlers through this guard: an error
// escaping a handler (an rt::Error, a std::exception or anything else) is
// logged with its type, its message and the event type when there is one, and
// goes no further, so the loop goes on. Inside one synchronous dispatchEvent
// an error still travels to the dispatcher's caller: only entry points guard.
void reportEscapedError(const char* entry, const QString& eventType, std::exception_ptr error) noexcept;

template <class Handler>
void runGuarded(const char* entry, const QString& eventType, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        reportEscapedError(entry, eventType, std::current_exception());
    }
}

template <class Handler>
void runGuarded(const char* entry, Handler&& handler) noexcept
{
    runGuarded(entry, QString(), std::forward<Handler>(handler));
}

} // namespace rt
