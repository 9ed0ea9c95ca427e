/*
 * Builds listeners from callables and Function values, calls them, and decides when two are the
 * same registration. Identity is either a fresh id or an owner pointer with a method key. A call
 * first locks the owner, then publishes it in the static s_heldByCall until the callback ends.
 */
#include "rt/events/Listener.h"

#include "rt/core/Function.h"
#include "rt/log/Log.h"

namespace rt {

namespace {
std::uint64_t nextListenerId()
{
    static std::uint64_t next = 0;
    // The first id is 1, because 0 marks a listener that is compared by identity and key.
    return ++next;
}
} // namespace

Listener Listener::function(Callback callback)
{
    Listener listener;
    if (!callback)
        return listener;
    listener.m_id = nextListenerId();
    listener.m_call = std::move(callback);
    return listener;
}

Listener Listener::bound(const Object* owner, Callback callback)
{
    Listener listener = function(std::move(callback));
    if (listener.isValid())
        listener.setOwner(owner);
    return listener;
}

Listener Listener::value(const std::shared_ptr<Function>& function)
{
    Listener listener;
    if (!function)
        return listener;
    listener.m_identity = function.get();
    listener.m_keepAlive = function;
    // The raw pointer stays valid because m_keepAlive, copied along with the listener, holds the
    // Function.
    const Function* f = function.get();
    listener.m_call = [f](const EventPtr& e) { f->call(Value(), {Value(e)}); };
    return listener;
}

void Listener::setOwner(const Object* owner)
{
    m_identity = owner;
    m_owner = OwnerRef(owner);
}

bool Listener::isAlive() const
{
    return m_owner.isAlive();
}

bool Listener::tryInvoke(const EventPtr& event) const
{
    // The guard keeps a shared-owned owner alive even if the call drops the
    // last other reference to it.
    const OwnerRef::Guard guard = m_owner.lock();
    if (!guard)
        return false;
    if (!m_call)
        return true;
    // Restored however the call ends (a handler may throw).
    struct Held {
        const Object* outer;
        ~Held() { s_heldByCall = outer; }
    } held{s_heldByCall};
    s_heldByCall = guard.keepsAlive() ? m_owner.get() : nullptr;
    m_call(event);
    return true;
}

bool Listener::operator==(const Listener& other) const
{
    // Ids 1 and 2 differ even for the same owner, and an id never equals a listener without one (1
    // against 0).
    if (m_id != 0 || other.m_id != 0)
        return m_id == other.m_id;
    return m_identity == other.m_identity && m_key == other.m_key;
}

void Listener::reportTypeMismatch(const EventPtr& event)
{
    static const Logger logger = Log::getLogger(QStringLiteral("EventDispatcher"));
    logger.warn(QStringLiteral("A listener for {0} does not take an event of class {1}."),
                event ? event->type() : QString(), event ? event->qualifiedClassName() : QString());
}

} // namespace rt
