#pragma once

#include "os/ui/skin/ImageSkin.h"

namespace os::ui::person::view {

// The look of a person's avatar: the image's look (the background only with
// the host's "backgroundColor" style, at "backgroundAlpha"; the progress
// indicator just after the picture while "loading"; half opacity while
// "disabled") with the broken picture (`brokenImageIcon`) and the default
// picture (`defaultImageDisplay`) over the picture's place; the host shows
// and hides those two, so "invalid" adds nothing of its own.
class PersonIconSkin : public skin::ImageSkin {
    RT_OBJECT
public:
    PersonIconSkin();
    ~PersonIconSkin() override;

    const std::shared_ptr<tk::BitmapImage>& brokenImageIcon() const { return m_brokenImageIcon; }
    const std::shared_ptr<tk::BitmapImage>& defaultImageDisplay() const { return m_defaultImageDisplay; }

protected:
    void createChildren() override;
    bool makesBrokenImageIcon() const override { return false; }

private:
    std::shared_ptr<tk::BitmapImage> m_brokenImageIcon;
    std::shared_ptr<tk::BitmapImage> m_defaultImageDisplay;
};

} // namespace os::ui::person::view
