/*
 * Settles what an override acts on at the moment it is applied, not when it is built.
 */
#include "tk/states/OverrideTarget.h"

#include "tk/core/UIComponent.h"

namespace tk {

std::shared_ptr<rt::Object> OverrideTarget::resolve(UIComponent& client) const
{
    // A target built from an object never falls back to the id or the client, even after that
    // object has died.
    if (m_hasObject)
        return m_object.lock();
    if (m_id.isEmpty() || client.id() == m_id)
        return client.self();
    return client.findById(m_id);
}

} // namespace tk
