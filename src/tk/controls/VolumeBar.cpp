/*
 * Keeps a level and a mute flag and has the skin redrawn when either really changes. A change by
 * the user goes through the same setter as one from code and is announced afterwards.
 */
#include "tk/controls/VolumeBar.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(VolumeBar, "tk.controls::VolumeBar", b)
{
    b.base<SkinnableComponent>()
        .property("value", &VolumeBar::value, &VolumeBar::setValue)
        .property("muted", &VolumeBar::muted, &VolumeBar::setMuted);
}

VolumeBar::VolumeBar() = default;
VolumeBar::~VolumeBar() = default;

void VolumeBar::setValue(double value)
{
    // Clamping comes before the comparison, so 1.3 written while the level is 1 counts as no
    // change.
    value = std::clamp(value, 0.0, 1.0);
    if (m_value == value)
        return;
    m_value = value;
    redrawSkin();
}

void VolumeBar::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    invalidateSkinState();
    redrawSkin();
}

void VolumeBar::redrawSkin()
{
    // The skin draws the level: its size is unchanged, so it must be told.
    invalidateDisplayList();
    if (skin())
        skin()->invalidateDisplayList();
}

void VolumeBar::changeByUser(double value)
{
    const double before = m_value;
    setValue(value);
    // Compares the stored level, not the argument: pushing past an end already reached announces
    // nothing.
    if (m_value != before && hasEventListener(rt::Event::CHANGE))
        dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
}

} // namespace tk
