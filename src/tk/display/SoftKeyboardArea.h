#pragma once

#include <QRectF>

namespace tk {

class StageRoot;

// The soft keyboard as the platform reports it: the part of the stage it
// covers. set() records the area on the stage; when it turns non-empty the
// stage raises "softKeyboardActivate", when it turns empty
// "softKeyboardDeactivate" (SoftKeyboardEvent, the stage its target), and
// a change that keeps it (non-)empty raises nothing. The window feeds it
// from the platform's input method (no soft keyboard on desktops); the text
// fields' own simulation raises its events from the field instead.
class SoftKeyboardArea {
public:
    SoftKeyboardArea() = delete;

    static void set(StageRoot& stage, const QRectF& area);
};

} // namespace tk
