#pragma once

#include "tk/skins/Skin.h"

#include <QSizeF>

namespace tk {
class BitmapImage;
class Label;
} // namespace tk

namespace os::ui::control::button {

// The base look of the framework's buttons: the caption (`labelDisplay`)
// and the icon laid out together in an icon group that fills the skin. It
// draws nothing of its own; subclasses add backgrounds and state looks.
//
// The icon is the host's "icon" style, built once per change of the style:
// a visual element is shown as it is, a value with a non-empty `text` (a
// glyph description) as a new Icon, anything else as a picture
// (`iconDisplay`). Whichever shows it is `iconElement`. The icon group is
// laid out by the host Button's `layout` when it has one, else by a
// LabelAndIconLayout whose gap, paddings and icon placement the host's
// styles "gap", "paddingLeft", "paddingRight", "paddingTop",
// "paddingBottom" and "iconPlacement" override. The icon comes before the
// caption in the group unless it is placed right or below; a caption
// without text is left out of layout.
//
// The measured size is at least minimumSizeFor the application's density
// (32 by 43 at 160 dpi). States "up", "over", "down", "disabled".
class BaseButtonSkin : public tk::Skin {
    RT_OBJECT
public:
    BaseButtonSkin();
    ~BaseButtonSkin() override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    // The picture of an icon shown as a picture, else null.
    const std::shared_ptr<tk::BitmapImage>& iconDisplay() const { return m_iconDisplay; }
    // What shows the icon now; null without one.
    const tk::UIComponentPtr& iconElement() const { return m_iconElement; }
    const tk::GroupPtr& iconGroup() const { return m_iconGroup; }

    // 24 x 33 at 120 dpi, 32 x 43 at 160 (and any other class), 48 x 65 at
    // 240, 64 x 86 at 320, 96 x 130 at 480, 128 x 172 at 640.
    static QSizeF minimumSizeFor(double dpi);

    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;

private:
    void buildIcon();
    void applyLayout();

    tk::GroupPtr m_iconGroup;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::BitmapImage> m_iconDisplay;
    tk::UIComponentPtr m_iconElement;
    tk::LayoutBasePtr m_ownLayout;
    bool m_iconChanged = true;
};

} // namespace os::ui::control::button
