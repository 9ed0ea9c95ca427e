/*
 * Registers the common base of the fill and stroke objects, which has no factory of its own, and
 * sends their change events.
 */
#include "tk/graphics/GraphicStyle.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"

namespace tk {

RT_DEFINE_CLASS(GraphicStyle, "tk.graphics::GraphicStyle", b)
{
    b.base<rt::EventDispatcher>().noFactory();
}

GraphicStyle::GraphicStyle() = default;

GraphicStyle::~GraphicStyle() = default;

void GraphicStyle::notifyChange(const QString& property, const rt::Value& oldValue, const rt::Value& newValue)
{
    // Leaving early saves creating an event that nobody would receive.
    if (!hasEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        return;
    dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, oldValue, newValue));
}

} // namespace tk
