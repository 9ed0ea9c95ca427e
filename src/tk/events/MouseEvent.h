#pragma once

#include "rt/events/Event.h"

namespace tk {

class DisplayObject;

// Pointer input routed through the display list (touches arrive as these too).
// Every type but rollOver and rollOut bubbles. localX/localY are in the
// target's space; stageX/stageY in the stage's.
class MouseEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");

    explicit MouseEvent(QString type = {}, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int delta = 0);

    rt::EventPtr clone() const override;
    QString toString() const override;

    double localX;
    double localY;
    double stageX = 0;
    double stageY = 0;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;
    bool buttonDown;
    int delta;
    // The object the pointer came from (over) or went to (out); not owned.
    std::weak_ptr<rt::Object> relatedObject;
};

using MouseEventPtr = std::shared_ptr<MouseEvent>;

} // namespace tk
