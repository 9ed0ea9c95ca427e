#pragma once

#include "tk/skins/ViewNavigatorApplicationSkin.h"

namespace tk {
class Move;
}

namespace os::mobile::application {

class MobileApplication;

// The look of MobileApplication. From bottom to top: `layerGroup`,
// `listGroup` and `sideGroup` (hidden), the root navigator (an
// os.ui.mvc Navigator, id "navigator", with "backgroundAlpha" and
// "contentBackgroundAlpha" 0) and `coverGroup` (shown). Each group is given
// the skin's full size at every layout; at every commit a group whose content
// array is set on the shell is emptied and refilled from it (an unset array
// leaves the group alone).
//
// Slide (positionContent): "right" moves the navigator to x = width −
// padding in 300 ms with the list group shown, "left" to −(width − padding)
// with the side group shown, "center" back to 0 at once; the groups take
// their final visibility when the move ends, and the shell then raises
// "modeChange". One Move effect, made at the first slide, serves every slide.
// toggle() slides from the centre to a side ("right" by default) and from
// a side back to the centre; so does a swipe on the navigator while the
// shell's `swipe` is set (offsetX 1 is "right", anything else "left").
//
// The skin owns its groups, navigator and effect; the effect holds the
// navigator weakly.
class MobileApplicationSkin : public tk::ViewNavigatorApplicationSkin {
    RT_OBJECT
public:
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString CENTER = QStringLiteral("center");
    static constexpr double SLIDE_DURATION = 300;

    MobileApplicationSkin();
    ~MobileApplicationSkin() override;

    const std::shared_ptr<tk::Group>& layerGroup() const { return m_layerGroup; }
    const std::shared_ptr<tk::Group>& listGroup() const { return m_listGroup; }
    const std::shared_ptr<tk::Group>& sideGroup() const { return m_sideGroup; }
    const std::shared_ptr<tk::Group>& coverGroup() const { return m_coverGroup; }
    // The host as a MobileApplication (null otherwise).
    MobileApplication* mobileApplication() const;
    // "center", "left" or "right".
    const QString& position() const { return m_position; }

    void toggle(const QString& side = QString());
    void positionContent(const QString& side = RIGHT);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    std::shared_ptr<tk::ViewNavigator> createNavigator() override;

private:
    void swipeHandler(const rt::EventPtr& event);
    void moveEndHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Group> m_layerGroup;
    std::shared_ptr<tk::Group> m_listGroup;
    std::shared_ptr<tk::Group> m_sideGroup;
    std::shared_ptr<tk::Group> m_coverGroup;
    std::shared_ptr<tk::Move> m_move;
    QString m_position = CENTER;
};

} // namespace os::mobile::application
