#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class BitmapImage;

// The standard look of pictures: the "imageDisplay" part filling the skin
// over the host's "backgroundColor" / "backgroundAlpha" (none by default).
// States "uninitialized", "loading", "ready", "invalid", "disabled" (half opacity).
class ImageSkin : public Skin {
    RT_OBJECT
public:
    ImageSkin();
    ~ImageSkin() override;

    const std::shared_ptr<BitmapImage>& imageDisplay() const { return m_imageDisplay; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<BitmapImage> m_imageDisplay;
};

} // namespace tk
