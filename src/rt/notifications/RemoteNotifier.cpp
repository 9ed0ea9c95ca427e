/*
 * Holds one maker for the whole process and builds notifiers through it, with the plain base class
 * as fallback.
 */
#include "rt/notifications/RemoteNotifier.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(RemoteNotifier, "rt.notifications::RemoteNotifier", b)
{
    b.base<EventDispatcher>();
}

namespace {
RemoteNotifier::Maker& installed()
{
    static RemoteNotifier::Maker maker;
    return maker;
}
} // namespace

std::shared_ptr<RemoteNotifier> RemoteNotifier::create()
{
    // An empty maker and one that returns null both end in the base notifier.
    if (const Maker& maker = installed())
        if (auto notifier = maker())
            return notifier;
    return make<RemoteNotifier>();
}

void RemoteNotifier::install(Maker maker)
{
    installed() = std::move(maker);
}

} // namespace rt
