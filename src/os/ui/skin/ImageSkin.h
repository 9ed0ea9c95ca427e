#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class BitmapImage;
class ProgressBar;
class Rect;
class SolidColor;
} // namespace tk

namespace os::ui::skin {

// The default look of the framework's Image. Its elements, in drawing
// order: `background` (a rectangle filled by `bgFill` in the
// "backgroundColor" style at "backgroundAlpha"; hidden and out of layout
// while no colour is set), `imageDisplay` (the picture), then, only in
// their states, the `progressIndicator` ("loading", made on the first
// entry) and `brokenImageIcon` ("invalid", made on the first entry; the
// toolkit's broken-image picture unless the "brokenImage" style names
// another). "disabled" draws the whole skin at half opacity.
class ImageSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double PROGRESS_HEIGHT = 4;

    ImageSkin();
    ~ImageSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& bgFill() const { return m_bgFill; }
    const std::shared_ptr<tk::BitmapImage>& imageDisplay() const { return m_imageDisplay; }
    // Null until the skin first enters its state.
    const std::shared_ptr<tk::ProgressBar>& progressIndicator() const { return m_progressIndicator; }
    const std::shared_ptr<tk::BitmapImage>& brokenImageIcon() const { return m_brokenImageIcon; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    // Whether "invalid" brings the toolkit's broken-image picture; a look
    // with a broken picture of its own says no.
    virtual bool makesBrokenImageIcon() const { return true; }

private:
    // Just after the picture, in drawing order.
    void placeAfterImage(const tk::UIComponentPtr& element);

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_bgFill;
    std::shared_ptr<tk::BitmapImage> m_imageDisplay;
    std::shared_ptr<tk::ProgressBar> m_progressIndicator;
    std::shared_ptr<tk::BitmapImage> m_brokenImageIcon;
};

} // namespace os::ui::skin
