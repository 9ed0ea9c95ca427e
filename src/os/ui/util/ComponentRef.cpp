/*
 * Stores a value either weakly or as it is, with `m_weak` telling get() which member counts.
 * Assignment clears the other member, so nothing of the previous value is kept alive.
 */
#include "os/ui/util/ComponentRef.h"

#include "tk/display/DisplayObject.h"

namespace os::ui::util {

ComponentRef& ComponentRef::operator=(const rt::Value& value)
{
    m_weak = static_cast<bool>(value.as<tk::DisplayObject>());
    if (m_weak) {
        m_component = value.toObject();
        m_value = rt::Value::null();
    } else {
        m_component.reset();
        m_value = value;
    }
    return *this;
}

rt::Value ComponentRef::get() const
{
    if (!m_weak)
        return m_value;
    const rt::ObjectPtr component = m_component.lock();
    return component ? rt::Value(component) : rt::Value::null();
}

} // namespace os::ui::util
