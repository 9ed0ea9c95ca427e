#pragma once

#include "rt/events/Event.h"

#include <QRectF>

#include <optional>

namespace tk {

// "caretBoundsChange": a text field's caret moved to other bounds, so that a
// container can keep it in view (above the soft keyboard, say). Bounds are
// in the coordinates of the dispatching object; none where it had none.
class CaretBoundsChangeEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString CARET_BOUNDS_CHANGE = QStringLiteral("caretBoundsChange");

    explicit CaretBoundsChangeEvent(QString type = CARET_BOUNDS_CHANGE, bool bubbles = true, bool cancelable = true,
                                    std::optional<QRectF> oldCaretBounds = {},
                                    std::optional<QRectF> newCaretBounds = {});

    rt::EventPtr clone() const override;

    std::optional<QRectF> oldCaretBounds;
    std::optional<QRectF> newCaretBounds;
};

using CaretBoundsChangeEventPtr = std::shared_ptr<CaretBoundsChangeEvent>;

} // namespace tk
