#pragma once

#include "rt/core/Array.h"
#include "rt/events/Event.h"

namespace os::ui::graphic::editor {

// The progress or the end of a drag of the selection. relatedObjects is the
// selection manager's own list of selected objects at the time, not a copy.
class ObjectChangedEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString OBJECT_MOVING = QStringLiteral("objectMoving");
    static inline const QString OBJECT_RESIZING = QStringLiteral("objectResizing");
    static inline const QString OBJECT_ROTATING = QStringLiteral("objectRotating");
    static inline const QString OBJECT_MOVED = QStringLiteral("objectMoved");
    static inline const QString OBJECT_RESIZED = QStringLiteral("objectResized");
    static inline const QString OBJECT_ROTATED = QStringLiteral("objectRotated");

    ObjectChangedEvent(rt::ArrayPtr relatedObjects, QString type, bool bubbles = false, bool cancelable = false);

    rt::EventPtr clone() const override;

    rt::ArrayPtr relatedObjects;
};

} // namespace os::ui::graphic::editor
