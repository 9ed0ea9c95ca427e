#include "rt/core/WeakRef.h"

#include "rt/core/Object.h"

namespace rt::detail {

namespace {
// An empty weak_ptr (never shared-owned) and an expired one (shared ownership
// has ended) both fail to lock; only the empty one shares no control block.
bool isEmpty(const std::weak_ptr<const Object>& weak)
{
    const std::weak_ptr<const Object> empty;
    return !weak.owner_before(empty) && !empty.owner_before(weak);
}
} // namespace

WeakRefCore::WeakRefCore(const Object* object) : m_object(object)
{
    if (object)
        m_life = object->lifeToken();
}

bool WeakRefCore::resolveShared() const
{
    if (m_isShared)
        return true;
    // The token is alive here, so the object may still be asked.
    std::weak_ptr<const Object> weak = m_object->weak_from_this();
    if (isEmpty(weak))
        return false;
    m_life = std::move(weak);
    m_isShared = true;
    return true;
}

bool WeakRefCore::isAlive() const
{
    if (!m_object)
        return true;
    if (m_isShared)
        return !m_life.expired();
    if (m_life.expired())
        return false;
    return !resolveShared() || !m_life.expired();
}

bool WeakRefCore::lock(std::shared_ptr<const void>& keep) const
{
    if (!m_object)
        return true;
    if (!m_isShared) {
        if (m_life.expired())
            return false;
        if (!resolveShared())
            return true; // not shared-owned yet: alive as long as its token
    }
    keep = m_life.lock();
    return keep != nullptr;
}

} // namespace rt::detail
