#pragma once

#include "tk/skins/SkinnableComponent.h"

namespace tk {

// A volume control: `value` from 0 to 1 and `muted`. Writing either from
// code announces nothing; a change made by the user (changeByUser)
// announces "change". Its skin draws it.
class VolumeBar : public SkinnableComponent {
    RT_OBJECT
public:
    VolumeBar();
    ~VolumeBar() override;

    double value() const { return m_value; }
    void setValue(double value);
    bool muted() const { return m_muted; }
    void setMuted(bool muted);

    // The user moved the bar: the value is kept in range and announced.
    void changeByUser(double value);

private:
    void redrawSkin();

    double m_value = 1;
    bool m_muted = false;
};

using VolumeBarPtr = std::shared_ptr<VolumeBar>;

} // namespace tk
