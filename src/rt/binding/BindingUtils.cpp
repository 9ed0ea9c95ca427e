/*
 * Binds the end of a property chain to a setter or to a property of another object. bindProperty()
 * wraps its site in a setter and leaves the rest to bindSetter(), which creates the watcher first
 * and gives it the handler afterwards, because the handler refers to the watcher.
 */
#include "rt/binding/BindingUtils.h"

namespace rt {

ChangeWatcherPtr BindingUtils::bindSetter(Setter setter, const Value& host, const ChangeWatcher::Chain& chain,
                                          bool commitOnly, bool useWeakReference)
{
    const ChangeWatcherPtr watcher = ChangeWatcher::watch(host, chain, {}, commitOnly, useWeakReference);
    if (!watcher)
        return nullptr;
    // The handler lives in the watcher: it must not hold the watcher.
    const auto handler = [setter = std::move(setter), weak = std::weak_ptr<ChangeWatcher>(watcher)](const EventPtr&) {
        if (const auto w = weak.lock())
            setter(w->getValue());
    };
    watcher->setHandler(handler);
    // Makes the first copy; the handler ignores its event, so null will do.
    handler(nullptr);
    return watcher;
}

ChangeWatcherPtr BindingUtils::bindProperty(const Value& site, const QString& property, const Value& host,
                                            const ChangeWatcher::Chain& chain, bool commitOnly, bool useWeakReference)
{
    const auto setter = [site = WeakValue(site), property](const Value& value) { site.get().set(property, value); };
    return bindSetter(setter, host, chain, commitOnly, useWeakReference);
}

} // namespace rt
