#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Rect;
class RectangularDropShadow;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin {

// The frame shared by the framework's window-like skins. Back to front:
// `dropShadow`, then an outer group of `border` (the frame, stroked with
// `borderStroke`), `background` (filled with `backgroundFill`), `contents`
// (what the subclass puts there), whatever the subclass adds above, and the
// masks `topGroupMask` (shaping the title bar `topGroup`: `tbFill`,
// `tbHilite`, `tbDiv`) and, while the control bar shows, `bottomGroupMask`
// (shaping `bottomGroup`, which holds `controlBarGroup`). The bottom group
// lies in `contents` right after the subclass's anchor; it and its mask are
// made on the first showing, taken out on hiding and put back on the next.
class FramedSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double TITLE_BAR_HEIGHT = 32;

    FramedSkin();
    ~FramedSkin() override;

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
    // Null until the control bar first shows.
    const tk::GroupPtr& bottomGroup() const { return m_bottomGroup; }
    const tk::GroupPtr& controlBarGroup() const { return m_controlBarGroup; }
    const tk::GroupPtr& bottomGroupMask() const { return m_bottomGroupMask; }
    const std::shared_ptr<tk::Rect>& bottomMaskRect() const { return m_bottomMaskRect; }

    // The two control-bar states and the "...WithControlBar" test for a state name.
    static bool withControlBar(const QString& state);

protected:
    // Makes the frame, then asks the subclass to fill it (fillFrame), then
    // lays the top mask over everything.
    void createChildren() override;
    // Puts the subclass's parts into `contents` and the outer group.
    virtual void fillFrame(tk::Group& outer);
    // The element of `contents` the bottom group follows.
    virtual tk::IVisualElementPtr controlBarAnchor() const;

    // Insets background and contents (and the masks with them) by `inset`
    // on every side; the top mask covers `topHeight` from the top.
    void placeFrame(double inset, double topHeight);
    // Top corners `radius`, bottom ones too when `roundBottom`, else square.
    static void shapeCorners(tk::Rect& rect, double radius, bool roundBottom);
    static void shapeCorners(tk::RectangularDropShadow& shadow, double radius, bool roundBottom);

private:
    // The bottom group and its mask as overrides of the control-bar states.
    void addControlBarToItsStates();

    std::shared_ptr<tk::RectangularDropShadow> m_dropShadow;
    tk::GroupPtr m_outer;
    std::shared_ptr<tk::Rect> m_border;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_backgroundFill;
    tk::GroupPtr m_contents;
    tk::GroupPtr m_topGroup;
    tk::GroupPtr m_topGroupMask;
    std::shared_ptr<tk::Rect> m_topMaskRect;
    std::shared_ptr<tk::Rect> m_tbFill;
    std::shared_ptr<tk::Rect> m_tbHilite;
    std::shared_ptr<tk::Rect> m_tbDiv;
    tk::GroupPtr m_bottomGroup;
    tk::GroupPtr m_controlBarGroup;
    tk::GroupPtr m_bottomGroupMask;
    std::shared_ptr<tk::Rect> m_bottomMaskRect;
};

} // namespace os::ui::skin
