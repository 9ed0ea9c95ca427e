#include "rt/core/OwnerRef.h"

#include "rt/core/Object.h"

namespace rt {

namespace {
// An empty weak_ptr (never shared-owned) and an expired one (shared ownership
// has ended) both fail to lock; only the empty one shares no control block.
bool isEmpty(const std::weak_ptr<const Object>& weak)
{
    const std::weak_ptr<const Object> empty;
    return !weak.owner_before(empty) && !empty.owner_before(weak);
}
} // namespace

OwnerRef::OwnerRef(const Object* object) : m_object(object)
{
    if (object)
        m_token = object->lifeToken();
}

bool OwnerRef::resolveShared() const
{
    if (m_isShared)
        return true;
    // The token is alive here, so the object may still be asked.
    std::weak_ptr<const Object> weak = m_object->weak_from_this();
    if (isEmpty(weak))
        return false;
    m_shared = std::move(weak);
    m_isShared = true;
    return true;
}

bool OwnerRef::isAlive() const
{
    if (!m_object)
        return true;
    if (m_isShared)
        return !m_shared.expired();
    if (m_token.expired())
        return false;
    return !resolveShared() || !m_shared.expired();
}

OwnerRef::Guard OwnerRef::lock() const
{
    Guard guard;
    if (!m_object) {
        guard.m_alive = true;
        return guard;
    }
    if (!m_isShared) {
        if (m_token.expired())
            return guard;
        if (!resolveShared()) {
            guard.m_alive = true; // not shared-owned yet: alive as long as its token
            return guard;
        }
    }
    guard.m_keep = m_shared.lock();
    guard.m_alive = guard.m_keep != nullptr;
    return guard;
}

} // namespace rt
