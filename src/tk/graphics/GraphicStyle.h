#pragma once

#include "rt/core/ValueTraits.h"
#include "rt/events/EventDispatcher.h"
#include "tk/core/Setter.h"

namespace tk {

// Base of the fill and stroke objects that primitives hold: they announce
// each change with "propertyChange", so the primitive that uses one repaints.
class GraphicStyle : public rt::EventDispatcher {
    RT_OBJECT
public:
    GraphicStyle();
    ~GraphicStyle() override;

protected:
    // Raises "propertyChange" (only when someone listens).
    void notifyChange(const QString& property, const rt::Value& oldValue, const rt::Value& newValue);
    // Sets `field` and notifies when the value differs (by its own ==).
    template <class T>
    void update(T& field, const T& value, const QString& property)
    {
        rt::PropertyNotifier::propertyChange(*this, field, value, property, Equality::Native);
    }
};

} // namespace tk
