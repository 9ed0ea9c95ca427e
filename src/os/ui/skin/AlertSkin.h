#pragma once

#include "tk/skins/Skin.h"

#include <optional>

namespace tk {
class Label;
class Rect;
class RectangularDropShadow;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin {

// The default look of the framework's Alert. Back to front: `dropShadow`
// (shown while "dropShadowVisible"), then an outer group of `border` (the
// frame, shown while "borderVisible", which also insets `background` and
// `contents` by 1), `background`, `contents` and the masks `topGroupMask`
// (shaping the title bar `topGroup`) and, in the control-bar states,
// `bottomGroupMask` (shaping the control bar `bottomGroup`). `contents` holds
// a vertical body (title bar, icon beside message, the alert's own elements,
// the buttons in a centred row) and, in the control-bar states, the bottom
// group right after it. The bottom group and its mask are made on the first
// control-bar state, taken out in the others and put back at the next one.
// "cornerRadius" rounds the top corners, and the bottom ones while the
// control bar shows (square while unset). Tinted by "chromeColor" except
// `background`, `titleDisplay`, `contentGroup` and `controlBarGroup`.
// "disabled" states draw at half opacity. At least 150 by 30.
class AlertSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 150;
    static constexpr double MIN_HEIGHT = 30;
    static constexpr double TITLE_BAR_HEIGHT = 32;

    AlertSkin();
    ~AlertSkin() override;

    const std::shared_ptr<tk::RectangularDropShadow>& dropShadow() const { return m_dropShadow; }
    const std::shared_ptr<tk::Rect>& border() const { return m_border; }
    const std::shared_ptr<tk::SolidColorStroke>& borderStroke() const { return m_borderStroke; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& backgroundFill() const { return m_backgroundFill; }
    const tk::GroupPtr& contents() const { return m_contents; }
    const tk::GroupPtr& topGroup() const { return m_topGroup; }
    const tk::GroupPtr& topGroupMask() const { return m_topGroupMask; }
    const std::shared_ptr<tk::Rect>& topMaskRect() const { return m_topMaskRect; }
    const std::shared_ptr<tk::Rect>& tbFill() const { return m_tbFill; }
    const std::shared_ptr<tk::Rect>& tbHilite() const { return m_tbHilite; }
    const std::shared_ptr<tk::Rect>& tbDiv() const { return m_tbDiv; }
    const std::shared_ptr<tk::Label>& titleDisplay() const { return m_titleDisplay; }
    const std::shared_ptr<tk::Label>& messageDisplay() const { return m_messageDisplay; }
    const tk::GroupPtr& iconGroup() const { return m_iconGroup; }
    const tk::GroupPtr& buttonGroup() const { return m_buttonGroup; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    // Null until the first control-bar state.
    const tk::GroupPtr& bottomGroup() const { return m_bottomGroup; }
    const tk::GroupPtr& controlBarGroup() const { return m_controlBarGroup; }
    const tk::GroupPtr& bottomGroupMask() const { return m_bottomGroupMask; }
    const std::shared_ptr<tk::Rect>& bottomMaskRect() const { return m_bottomMaskRect; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void initializationComplete() override;

private:
    bool hasControlBar() const;
    void showControlBar(bool on);

    std::shared_ptr<tk::RectangularDropShadow> m_dropShadow;
    tk::GroupPtr m_outer;
    std::shared_ptr<tk::Rect> m_border;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_backgroundFill;
    tk::GroupPtr m_contents;
    tk::GroupPtr m_body;
    tk::GroupPtr m_topGroup;
    tk::GroupPtr m_topGroupMask;
    std::shared_ptr<tk::Rect> m_topMaskRect;
    std::shared_ptr<tk::Rect> m_tbFill;
    std::shared_ptr<tk::Rect> m_tbHilite;
    std::shared_ptr<tk::Rect> m_tbDiv;
    std::shared_ptr<tk::Label> m_titleDisplay;
    tk::GroupPtr m_messageRow;
    std::shared_ptr<tk::Label> m_messageDisplay;
    tk::GroupPtr m_iconGroup;
    tk::GroupPtr m_buttonGroup;
    tk::GroupPtr m_contentGroup;
    tk::GroupPtr m_bottomGroup;
    tk::GroupPtr m_controlBarGroup;
    tk::GroupPtr m_bottomGroupMask;
    std::shared_ptr<tk::Rect> m_bottomMaskRect;
    // The radius and control-bar flag the corners were last shaped for;
    // none at first, so the first redraw shapes them.
    std::optional<double> m_cornerRadius;
    bool m_cornersWithBar = false;
    bool m_cornersShaped = false;
};

} // namespace os::ui::skin
