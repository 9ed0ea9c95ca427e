#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class BitmapImage;
class Label;
class Rect;

// The standard look of buttons: a flat rounded rectangle whose shade follows
// the states "up", "over", "down" and "disabled" (drawn at half opacity),
// the caption ("labelDisplay") and the icon ("iconDisplay"). The icon is the
// host's "icon" style: a component is shown as it is, anything else is a
// picture source. The host's styles place them: "iconPlacement" ("left",
// "right", "top", "bottom"), "gap" between icon and caption, and the
// paddings "paddingLeft", "paddingRight", "paddingTop", "paddingBottom".
// The host's "backgroundColor", when it names a colour, is the resting shade.
class ButtonSkin : public Skin {
    RT_OBJECT
public:
    ButtonSkin();
    ~ButtonSkin() override;

    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<BitmapImage>& iconDisplay() const { return m_iconDisplay; }
    // What shows the icon now (the picture part, or the component the style names); null without one.
    UIComponentPtr iconElement() const;

    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    // The rounded rectangle behind the icon and the caption (null before the children are made).
    const std::shared_ptr<Rect>& background() const { return m_background; }

private:
    struct Box;
    Box contentBox() const;
    void showIcon();
    void paintBackground(const QString& state);

    std::shared_ptr<Rect> m_background;
    std::shared_ptr<Label> m_labelDisplay;
    std::shared_ptr<BitmapImage> m_iconDisplay;
    UIComponentPtr m_iconComponent;
    bool m_iconChanged = true;
};

} // namespace tk
