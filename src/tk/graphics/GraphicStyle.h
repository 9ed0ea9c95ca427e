#pragma once

#include "rt/core/ValueTraits.h"
#include "rt/events/EventDispatcher.h"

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
    // Sets `field` and notifies when the value differs.
    template <class T>
    void update(T& field, const T& value, const QString& property)
    {
        if (field == value)
            return;
        const T old = field;
        field = value;
        notifyChange(property, rt::toValue(old), rt::toValue(value));
    }
};

} // namespace tk
