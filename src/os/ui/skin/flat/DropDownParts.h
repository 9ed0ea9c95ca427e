#pragma once

#include <memory>

namespace tk {
class DataGroup;
class Group;
class PopUpAnchor;
class Rect;
class RectangularDropShadow;
class Scroller;
class Skin;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::skin::flat {

// The drop-down of the flat combo box and drop-down list, made at each
// opening and dropped when it closes: a pop-up anchor ("popUp", the skin's
// first child while open) showing "dropDown", which holds a shadow
// ("dropShadow"), a border ("border", its stroke "borderStroke"), a
// background ("background", its fill "bgFill", the skin's content fill) and
// "scroller" holding "dataGroup". The skin's host finds them as parts.
class DropDownParts {
public:
    static constexpr double MAX_HEIGHT = 200;

    explicit DropDownParts(tk::Skin& skin) : m_skin(&skin) {}
    ~DropDownParts();
    DropDownParts(const DropDownParts&) = delete;
    DropDownParts& operator=(const DropDownParts&) = delete;

    bool isOpen() const { return m_popUp != nullptr; }
    // Makes the parts anew and shows the drop-down; nothing while open.
    void open();
    // Hides the drop-down; the host forgets the parts and the references go.
    void close();
    // The redraw's steps for the drop-down (nothing while closed): the
    // border and its insets by "borderVisible" (shown unless false), the
    // shadow by "dropShadowVisible" (hidden unless true), the border's
    // colour and alpha.
    void update();

    const std::shared_ptr<tk::PopUpAnchor>& popUp() const { return m_popUp; }
    const std::shared_ptr<tk::Group>& dropDown() const { return m_dropDown; }
    const std::shared_ptr<tk::RectangularDropShadow>& dropShadow() const { return m_dropShadow; }
    const std::shared_ptr<tk::Rect>& border() const { return m_border; }
    const std::shared_ptr<tk::SolidColorStroke>& borderStroke() const { return m_borderStroke; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    // The background's fill, which the skin base colours with the content background.
    std::shared_ptr<tk::SolidColor> bgFill() const;
    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<tk::DataGroup>& dataGroup() const { return m_dataGroup; }

private:
    tk::Skin* m_skin;
    std::shared_ptr<tk::PopUpAnchor> m_popUp;
    std::shared_ptr<tk::Group> m_dropDown;
    std::shared_ptr<tk::RectangularDropShadow> m_dropShadow;
    std::shared_ptr<tk::Rect> m_border;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<tk::DataGroup> m_dataGroup;
};

} // namespace os::ui::skin::flat
