#pragma once

#include "tk/skins/ImageSkin.h"

namespace os::zarn::person {

// The look of a person's avatar: the picture (`imageDisplay`) over the
// host's background, with the broken picture (`brokenImageIcon`) and the
// default picture (`defaultImageDisplay`) in its place; the host shows and
// hides those two.
class PersonIconSkin : public tk::ImageSkin {
    RT_OBJECT
public:
    PersonIconSkin();
    ~PersonIconSkin() override;

    const std::shared_ptr<tk::BitmapImage>& brokenImageIcon() const { return m_brokenImageIcon; }
    const std::shared_ptr<tk::BitmapImage>& defaultImageDisplay() const { return m_defaultImageDisplay; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::BitmapImage> m_brokenImageIcon;
    std::shared_ptr<tk::BitmapImage> m_defaultImageDisplay;
};

} // namespace os::zarn::person
