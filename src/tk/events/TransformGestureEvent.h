#pragma once

#include "rt/events/Event.h"

namespace tk {

// A gesture recognised from pointer input. "gestureSwipe" is a quick stroke:
// the stage raises it on the object that was pressed when the release ends a
// short, mostly horizontal drag (StageRoot::SWIPE_MIN_DISTANCE within
// StageRoot::SWIPE_MAX_DURATION). offsetX is the stroke's direction, 1 to the
// right and -1 to the left; offsetY is its vertical counterpart (0 for the
// horizontal swipes the stage recognises). It bubbles, so a screen hears the
// swipes over its children. localX/localY are where the stroke started, in
// the target's space; stageX/stageY in the stage's.
//
// "gestureZoom" is one step of a pinch (a touchpad pinch, or the wheel with
// Control held): scaleX and scaleY are the factors this step scales by, 1 for
// no change. It bubbles from the object under the pointer; a listener that
// handles the zoom stops it from reaching the others.
class TransformGestureEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString GESTURE_SWIPE = QStringLiteral("gestureSwipe");
    static inline const QString GESTURE_ZOOM = QStringLiteral("gestureZoom");

    explicit TransformGestureEvent(QString type = {}, bool bubbles = true, bool cancelable = false, double localX = 0,
                                   double localY = 0, double offsetX = 0, double offsetY = 0);

    rt::EventPtr clone() const override;

    double localX;
    double localY;
    double stageX = 0;
    double stageY = 0;
    double offsetX;
    double offsetY;
    double scaleX = 1;
    double scaleY = 1;
};

using TransformGestureEventPtr = std::shared_ptr<TransformGestureEvent>;

} // namespace tk
