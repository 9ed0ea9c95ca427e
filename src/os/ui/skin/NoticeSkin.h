#pragma once

#include "tk/skins/Skin.h"

#include <optional>

namespace tk {
class Group;
class Label;
class Rect;
class RectangularDropShadow;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin {

// The default look of Notice: one label showing the notice's message on a
// dark rounded box. At each layout it moves the notice to the centre of the
// notice's `popupParent` and keeps it at most the parent's width less 40
// wide (20 on each side); at least 131 by 30. It takes no pointer input, so
// the screen beneath keeps working. States "normal", "disabled" and "closed",
// all drawn alike. Its parts, back to front: `dropShadow` (shown while
// "dropShadowVisible"), then a group of `background` (the box, rounded by
// "cornerRadius", 6 while unset), `labelDisplay` (styled by the notice's own
// text styles through the skin) and `contentGroup` (the notice's children).
class NoticeSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 131;
    static constexpr double MIN_HEIGHT = 30;
    static constexpr double SIDE_MARGIN = 20;

    NoticeSkin();
    ~NoticeSkin() override;

    static constexpr double DEFAULT_CORNER_RADIUS = 6;

    const std::shared_ptr<tk::RectangularDropShadow>& dropShadow() const { return m_dropShadow; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& bgRectFill() const { return m_bgRectFill; }
    const std::shared_ptr<tk::SolidColorStroke>& bgRectStroke() const { return m_bgRectStroke; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<tk::Group>& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void initializationComplete() override;

private:
    // The parent's box on the screen (empty without a parent).
    QRectF parentArea() const;
    // The box's height for the label at its current width.
    double boxHeight() const;

    std::shared_ptr<tk::RectangularDropShadow> m_dropShadow;
    std::shared_ptr<tk::Group> m_box;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_bgRectFill;
    std::shared_ptr<tk::SolidColorStroke> m_bgRectStroke;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::Group> m_contentGroup;
    // The radius last applied; none at first, so the first redraw applies one.
    std::optional<double> m_cornerRadius;
};

} // namespace os::ui::skin
