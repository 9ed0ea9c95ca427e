#pragma once

#include "rt/binding/ChangeWatcher.h"

#include <functional>

namespace rt {

// One-way bindings made in one call: the value at the end of a chain on a
// host is copied at once, and again on every change announced along the
// chain (see ChangeWatcher for what announces a change).
class BindingUtils {
public:
    BindingUtils() = delete;

    using Setter = std::function<void(const Value&)>;

    // Calls the setter with the chain's value now and after each change.
    // Answers the watcher (hold it when it is weak), or null when the chain
    // names nothing; then the setter is not called.
    static ChangeWatcherPtr bindSetter(Setter setter, const Value& host, const ChangeWatcher::Chain& chain,
                                       bool commitOnly = false, bool useWeakReference = false);
    // As bindSetter, writing the property of that name on the site. The site
    // is held weakly: a binding never keeps the object it writes to alive.
    static ChangeWatcherPtr bindProperty(const Value& site, const QString& property, const Value& host,
                                         const ChangeWatcher::Chain& chain, bool commitOnly = false,
                                         bool useWeakReference = false);
};

} // namespace rt
