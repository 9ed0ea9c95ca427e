/*
 * Shows the host's volume as a filled track with a thumb, and turns a press back into a volume.
 * Layout and press handling use the same travel, the width less one thumb, so a press puts the
 * thumb's centre under the pointer. The host is looked up on each use, and a host that is not a
 * VolumeBar is drawn as empty and ignores presses.
 */
#include "tk/skins/VolumeBarSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/VolumeBar.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/Rect.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(VolumeBarSkin, "tk.skins::VolumeBarSkin", b)
{
    b.base<MediaBarSkin>();
}

VolumeBarSkin::VolumeBarSkin() : VolumeBarSkin(MediaSkinColors::windowed()) {}

VolumeBarSkin::VolumeBarSkin(const MediaSkinColors& colors) : MediaBarSkin(colors) {}

VolumeBarSkin::~VolumeBarSkin() = default;

void VolumeBarSkin::createChildren()
{
    MediaBarSkin::createChildren();
    // A volume has nothing to load.
    loaded()->setVisible(false);
    addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &VolumeBarSkin::pressed));
}

void VolumeBarSkin::updateDisplayList(double width, double height)
{
    MediaBarSkin::updateDisplayList(width, height);
    const auto* bar = dynamic_cast<VolumeBar*>(hostComponent());
    const double level = bar && !bar->muted() ? bar->value() : 0;
    // The left edge of the thumb: with 200 units of travel, a level of 0.5 gives 100, and the fill
    // ends at the thumb's centre.
    const double thumbX = level * std::max(0.0, width - THUMB_SIZE);
    filled()->setWidth(thumbX + THUMB_SIZE / 2);
    thumb()->setLayoutBoundsPosition(thumbX, thumb()->y());
}

void VolumeBarSkin::pressed(const std::shared_ptr<MouseEvent>& event)
{
    auto* bar = dynamic_cast<VolumeBar*>(hostComponent());
    if (!bar || !bar->enabled())
        return;
    // Undoes the layout's sum: half a thumb is taken off the local x, so with 200 units of travel
    // a thumb edge at 100 gives 0.5. Presses near the ends clamp to 0 or 1, and a bar without
    // travel gives 0 instead of dividing by zero.
    const double room = width() - THUMB_SIZE;
    const double x = globalToLocal(QPointF(event->stageX, event->stageY)).x() - THUMB_SIZE / 2;
    bar->changeByUser(room > 0 ? std::clamp(x / room, 0.0, 1.0) : 0);
}

} // namespace tk
