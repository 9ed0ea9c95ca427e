/*
 * Stores the covered area on the stage, then reports only changes between empty and non-empty.
 */
#include "tk/display/SoftKeyboardArea.h"

#include "tk/display/StageRoot.h"
#include "tk/events/SoftKeyboardEvent.h"

namespace tk {

void SoftKeyboardArea::set(StageRoot& stage, const QRectF& area)
{
    // Read before the new area overwrites it, since the comparison below needs the previous state.
    const bool wasUp = !stage.softKeyboardRect().isEmpty();
    const bool up = !area.isEmpty();
    stage.setSoftKeyboardRect(up ? area : QRectF());
    if (up == wasUp)
        return;
    const auto keepAlive = stage.weak_from_this().lock();
    stage.dispatchEvent(rt::makeEvent<SoftKeyboardEvent>(
        up ? SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE : SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, true, false));
}

} // namespace tk
