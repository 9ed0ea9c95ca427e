#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class DataGroup;
class Rect;
class Scroller;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::template_::flat {

// The skin of the flat segmented bar (at least 112 wide): a background
// filled by `bgFill` with the content background colour and alpha, a border
// stroked by `borderStroke` in "borderColor" and "borderAlpha", and the
// `scroller` over the `dataGroup` of segments. Only a "borderVisible" of
// exactly true shows the border; the background and the scroller's
// viewport then sit 1 inside it. `dropIndicator` makes
// ButtonBarSKinInnerClass0 markers. States "normal" and "disabled" (half
// opacity); the chrome tint leaves scroller, background and border alone.
class ButtonBarSKin : public tk::Skin {
    RT_OBJECT
public:
    ButtonBarSKin();
    ~ButtonBarSKin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& bgFill() const { return m_bgFill; }
    const std::shared_ptr<tk::Rect>& border() const { return m_border; }
    const std::shared_ptr<tk::SolidColorStroke>& borderStroke() const { return m_borderStroke; }
    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<tk::DataGroup>& dataGroup() const { return m_dataGroup; }
    // A class factory (the marker's class).
    rt::Value dropIndicator() const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void initializeHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_bgFill;
    std::shared_ptr<tk::Rect> m_border;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<tk::DataGroup> m_dataGroup;
};

} // namespace os::ui::template_::flat
