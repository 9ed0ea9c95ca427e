#pragma once

#include "rt/events/PropertyNotifier.h"

#include <QFlags>

#include <utility>

namespace tk {

// The toolkit's setter form is the runtime's (rt::PropertyNotifier) with the
// field type's own == as the comparison (a null text equals an empty one,
// NaN differs from NaN, unless a setter says NativeNaNEqual), and, for
// components, the validation passes the property feeds (UIComponent::assign).
using Equality = rt::PropertyNotifier::Equality;

// Stores `value` unless it equals the held one; answers whether it changed.
// For display objects, layouts and fills; components use UIComponent::assign:
//   void DisplayObject::setAlpha(double alpha) { if (assign(m_alpha, alpha)) invalidatePaint(); }
template <class T, class V>
bool assign(T& field, V&& value, Equality equality = Equality::Native)
{
    return rt::PropertyNotifier::assign(field, std::forward<V>(value), equality);
}

// The validation passes a component property feeds: a setter names them once
// and a change asks for them. Each only flags and queues.
enum class Invalidation : unsigned {
    None = 0,
    // commitProperties runs again (invalidateProperties).
    Properties = 1 << 0,
    // measure runs again (invalidateSize).
    Size = 1 << 1,
    // updateDisplayList runs again (invalidateDisplayList).
    DisplayList = 1 << 2,
    // The parent measures and lays out again (invalidateParentSizeAndDisplayList).
    ParentLayout = 1 << 3,
    // The stage repaints what the element draws, without a new layout (invalidatePaint).
    Paint = 1 << 4,
};
using Invalidations = QFlags<Invalidation>;

} // namespace tk

Q_DECLARE_OPERATORS_FOR_FLAGS(tk::Invalidations)
