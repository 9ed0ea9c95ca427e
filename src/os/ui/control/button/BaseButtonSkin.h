#pragma once

#include "rt/core/Value.h"
#include "rt/core/WeakRef.h"
#include "tk/skins/Skin.h"

#include <QSizeF>

namespace tk {
class BitmapImage;
class Label;
class SkinnableComponent;
} // namespace tk

namespace os::ui::control::button {

// The base look of button-like hosts: their caption (`labelDisplay`) and,
// while the "icon" style gives one, the icon, the two together in an icon
// group laid out by a LabelAndIconLayout (or the host Button's own
// `layout`). It draws nothing of its own: subclasses add backgrounds and
// state looks and place the caption while there is no icon.
//
// The icon is read again only when the "icon" style changes to another
// value: a visual element is shown as it is, a value with a non-empty
// `text` (a glyph description) as a new Icon, anything else as a picture
// (also `iconDisplay`). Whichever shows it is `iconElement`. The group is
// made with the first icon and kept: it is sized by "contentWidth" and
// "contentHeight" and anchored by "horizontalAlign" and "verticalAlign" as
// they are then. The "gap" and padding styles win over the `gap` and
// `iconGroupPadding*` properties where they give a non-zero number; they
// are read when an icon is built or one of those properties is set. Beside
// an icon the caption is aligned by the placement ("start" left or right,
// else "center"); when the icon goes, its alignment from before comes back.
//
// The measured size is at least `measuredDefaultWidth` by
// `measuredDefaultHeight`, by the application's density (32 by 43 at 160).
// States "up", "over", "down", "disabled".
class BaseButtonSkin : public tk::Skin {
    RT_OBJECT
public:
    BaseButtonSkin();
    ~BaseButtonSkin() override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    // The element of a picture icon; null for other icons.
    const std::shared_ptr<tk::BitmapImage>& iconDisplay() const { return m_iconDisplay; }
    const tk::UIComponentPtr& iconElement() const { return m_iconElement; }
    // Made with the first icon; on the skin only while there is one.
    const tk::GroupPtr& iconGroup() const { return m_iconGroup; }

    // While false the skin leaves its icon and caption as they are.
    bool autoIconManagement() const { return m_autoIconManagement; }
    void setAutoIconManagement(bool on);
    double gap() const { return m_gap; }
    void setGap(double gap);
    double iconGroupPaddingLeft() const { return m_paddingLeft; }
    void setIconGroupPaddingLeft(double padding);
    double iconGroupPaddingRight() const { return m_paddingRight; }
    void setIconGroupPaddingRight(double padding);
    double iconGroupPaddingTop() const { return m_paddingTop; }
    void setIconGroupPaddingTop(double padding);
    double iconGroupPaddingBottom() const { return m_paddingBottom; }
    void setIconGroupPaddingBottom(double padding);

    double measuredDefaultWidth() const { return m_measuredDefaultWidth; }
    double measuredDefaultHeight() const { return m_measuredDefaultHeight; }
    // 24 x 33 at 120 dpi, 32 x 43 at 160 (and any other class), 48 x 65 at
    // 240, 64 x 86 at 320, 96 x 130 at 480, 128 x 172 at 640.
    static QSizeF minimumSizeFor(double dpi);

    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;

    void setMeasuredDefaultWidth(double width) { m_measuredDefaultWidth = width; }
    void setMeasuredDefaultHeight(double height) { m_measuredDefaultHeight = height; }

private:
    void buildIconParts();
    void takeDownIconParts();
    void adoptHostLayout();
    void applyGroupPadding();
    void alignLabelForPlacement();
    void setGroupProperty(double& member, double value);
    // Moves the "contentChange" listener to the current host.
    void followHost();
    void contentChangeHandler(const rt::EventPtr& event);

    double m_measuredDefaultWidth;
    double m_measuredDefaultHeight;
    bool m_iconChanged = true;
    bool m_iconPlacementChanged = false;
    bool m_iconSizeChanged = false;
    bool m_groupPaddingChanged = true;
    tk::GroupPtr m_iconGroup;
    rt::Value m_icon;
    rt::Value m_prevTextAlign;
    bool m_labelInGroup = false;
    bool m_autoIconManagement = true;
    double m_gap = 6;
    double m_paddingLeft = 10;
    double m_paddingRight = 10;
    double m_paddingTop = 2;
    double m_paddingBottom = 2;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::BitmapImage> m_iconDisplay;
    tk::UIComponentPtr m_iconElement;
    rt::WeakRef<tk::SkinnableComponent> m_listenedHost;
};

} // namespace os::ui::control::button
