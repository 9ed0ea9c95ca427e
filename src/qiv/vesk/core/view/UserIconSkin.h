#pragma once

#include "tk/skins/ImageSkin.h"

namespace qiv::vesk::core::view {

// The look of person icons: the image skin's "imageDisplay", and over it the
// "defaultImageDisplay", which shows the host's `personIcon` picture in every
// state but "ready": before the picture has loaded and after it failed.
class UserIconSkin : public tk::ImageSkin {
    RT_OBJECT
public:
    UserIconSkin();
    ~UserIconSkin() override;

    const std::shared_ptr<tk::BitmapImage>& defaultImageDisplay() const { return m_defaultImageDisplay; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::BitmapImage> m_defaultImageDisplay;
};

} // namespace qiv::vesk::core::view
