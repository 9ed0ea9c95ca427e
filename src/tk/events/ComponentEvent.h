#pragma once

#include "rt/events/Event.h"

namespace tk {

// The plain events of the display list and the component life cycle. They
// carry nothing beyond their type; the constants name the types.
class ComponentEvent : public rt::Event {
    RT_OBJECT
public:
    // Display list
    static inline const QString ADDED = QStringLiteral("added");
    static inline const QString REMOVED = QStringLiteral("removed");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    // Life cycle
    static inline const QString PREINITIALIZE = QStringLiteral("preinitialize");
    static inline const QString INITIALIZE = QStringLiteral("initialize");
    static inline const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
    static inline const QString UPDATE_COMPLETE = QStringLiteral("updateComplete");
    static inline const QString APPLICATION_COMPLETE = QStringLiteral("applicationComplete");
    static inline const QString VALUE_COMMIT = QStringLiteral("valueCommit");
    static inline const QString STATE_CHANGE_COMPLETE = QStringLiteral("stateChangeComplete");
    // Geometry and visibility
    static inline const QString MOVE = QStringLiteral("move");
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString SHOW = QStringLiteral("show");
    static inline const QString HIDE = QStringLiteral("hide");

    explicit ComponentEvent(QString type = {}, bool bubbles = false, bool cancelable = false);

    rt::EventPtr clone() const override;
};

} // namespace tk
