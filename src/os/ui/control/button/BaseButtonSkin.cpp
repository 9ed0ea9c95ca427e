/*
 * Lays out a button's caption and optional icon, building the icon parts from styles. Setters and
 * styleChanged() only raise flags and invalidate; commitProperties() then compares the icon with
 * the one last used and builds, updates or takes down the parts. With an icon, the caption moves
 * from the skin into a group shared with the icon; without one, it returns to the skin and gets
 * its former alignment back. The skin also follows its host through a weak reference, listening
 * for content changes and adopting the host's layout.
 */
#include "os/ui/control/button/BaseButtonSkin.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/layout/LabelAndIconLayout.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::control::button {

RT_DEFINE_CLASS(BaseButtonSkin, "os.ui.control.button::BaseButtonSkin", b)
{
    b.base<tk::Skin>()
        .property("labelDisplay", &BaseButtonSkin::labelDisplay)
        .property("iconDisplay", &BaseButtonSkin::iconDisplay)
        .property("iconElement", &BaseButtonSkin::iconElement)
        .property("autoIconManagement", &BaseButtonSkin::autoIconManagement, &BaseButtonSkin::setAutoIconManagement)
        .property("gap", &BaseButtonSkin::gap, &BaseButtonSkin::setGap)
        .property("iconGroupPaddingLeft", &BaseButtonSkin::iconGroupPaddingLeft,
                  &BaseButtonSkin::setIconGroupPaddingLeft)
        .property("iconGroupPaddingRight", &BaseButtonSkin::iconGroupPaddingRight,
                  &BaseButtonSkin::setIconGroupPaddingRight)
        .property("iconGroupPaddingTop", &BaseButtonSkin::iconGroupPaddingTop, &BaseButtonSkin::setIconGroupPaddingTop)
        .property("iconGroupPaddingBottom", &BaseButtonSkin::iconGroupPaddingBottom,
                  &BaseButtonSkin::setIconGroupPaddingBottom);
}

namespace {
const QString ICON = QStringLiteral("icon");
const QString ICON_PLACEMENT = QStringLiteral("iconPlacement");
const QString ICON_ELEMENT = QStringLiteral("iconElement");
const QString ICON_DISPLAY = QStringLiteral("iconDisplay");
const QString TEXT_ALIGN = QStringLiteral("textAlign");
const QString LABEL_TEXT_ALIGN = QStringLiteral("labelTextAlign");

// Null, undefined and the empty string all mean "no icon"; commitProperties() takes the parts down
// for them.
bool isEmptyIcon(const rt::Value& icon)
{
    return icon.isNullish() || (icon.isString() && icon.toString().isEmpty());
}

// Two empty icons count as the same even if their kinds differ, so going from null to "" rebuilds
// nothing. Other values are compared strictly.
bool sameIcon(const rt::Value& a, const rt::Value& b)
{
    if (isEmptyIcon(a) || isEmptyIcon(b))
        return isEmptyIcon(a) && isEmptyIcon(b);
    return a.strictEquals(b);
}

// A glyph description: an object whose `text` is set.
bool describesGlyph(const rt::Value& icon)
{
    if (!icon.isObject())
        return false;
    // An object without text is not a glyph, and buildIconParts() hands it to a picture instead.
    const rt::Value text = icon.get(QStringLiteral("text"));
    return !text.isNullish() && !text.toString().isEmpty();
}

// A style as a number; 0 where it is unset or not a number.
double numberOr0(const rt::Value& v)
{
    const double n = v.isNullish() ? 0 : v.toNumber();
    return std::isnan(n) ? 0 : n;
}
} // namespace

BaseButtonSkin::BaseButtonSkin()
{
    // The least size is worked out once, here, and measure() uses it as the floor from then on.
    const QSizeF least = minimumSizeFor(util::DpiUtil::applicationDPI());
    m_measuredDefaultWidth = least.width();
    m_measuredDefaultHeight = least.height();
    setStates({rt::make<tk::State>(QStringLiteral("up")), rt::make<tk::State>(QStringLiteral("over")),
               rt::make<tk::State>(QStringLiteral("down")), rt::make<tk::State>(QStringLiteral("disabled"))});
}

BaseButtonSkin::~BaseButtonSkin()
{
    // The host may outlive the skin, so the listener must go with it; if the host is already gone,
    // the weak reference gives null and nothing is left to remove.
    if (tk::SkinnableComponent* host = m_listenedHost.get())
        host->removeEventListener(tk::Button::CONTENT_CHANGE,
                                  rt::Listener(this, &BaseButtonSkin::contentChangeHandler));
}

// The densities are matched exactly, with no rounding to the nearest step: 320 gives 64 by 86,
// while 160 or 300 falls through to 32 by 43.
QSizeF BaseButtonSkin::minimumSizeFor(double dpi)
{
    if (dpi == 640)
        return {128, 172};
    if (dpi == 480)
        return {96, 130};
    if (dpi == 320)
        return {64, 86};
    if (dpi == 240)
        return {48, 65};
    if (dpi == 120)
        return {24, 33};
    return {32, 43};
}

void BaseButtonSkin::setAutoIconManagement(bool on)
{
    m_autoIconManagement = on;
    invalidateProperties();
}

// Shared by the gap and padding setters. The value reaches the layout only at the next commit, and
// the flag is needed because commitProperties() returns early when none is raised.
void BaseButtonSkin::setGroupProperty(double& member, double value)
{
    member = value;
    m_groupPaddingChanged = true;
    invalidateProperties();
}

void BaseButtonSkin::setGap(double gap)
{
    setGroupProperty(m_gap, gap);
}
void BaseButtonSkin::setIconGroupPaddingLeft(double padding)
{
    setGroupProperty(m_paddingLeft, padding);
}
void BaseButtonSkin::setIconGroupPaddingRight(double padding)
{
    setGroupProperty(m_paddingRight, padding);
}
void BaseButtonSkin::setIconGroupPaddingTop(double padding)
{
    setGroupProperty(m_paddingTop, padding);
}
void BaseButtonSkin::setIconGroupPaddingBottom(double padding)
{
    setGroupProperty(m_paddingBottom, padding);
}

void BaseButtonSkin::createChildren()
{
    tk::Skin::createChildren();
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    // The caption starts as a direct child of the skin; buildIconParts() moves it into the icon
    // group when there is an icon.
    addElement(m_labelDisplay);
    followHost();
}

// Moves the listener to the present host. Called when the children are made, on broad style
// changes and at every commit, so a host that changes in between is picked up; repeated calls for
// the same host do nothing.
void BaseButtonSkin::followHost()
{
    tk::SkinnableComponent* host = hostComponent();
    if (m_listenedHost.refersTo(host) && m_listenedHost.get())
        return;
    const rt::Listener listener(this, &BaseButtonSkin::contentChangeHandler);
    // The old host is released before the reference is overwritten, as afterwards it could no
    // longer be reached.
    if (tk::SkinnableComponent* old = m_listenedHost.get())
        old->removeEventListener(tk::Button::CONTENT_CHANGE, listener);
    m_listenedHost = rt::WeakRef<tk::SkinnableComponent>(host);
    if (host)
        host->addEventListener(tk::Button::CONTENT_CHANGE, listener);
}

void BaseButtonSkin::contentChangeHandler(const rt::EventPtr&)
{
    // An empty caption is left out of the layout, so that it does not affect where the icon goes.
    if (m_labelDisplay)
        m_labelDisplay->setIncludeInLayout(!m_labelDisplay->text().isEmpty());
}

void BaseButtonSkin::styleChanged(const QString& styleProp)
{
    // An empty name or "styleName" means that more than one style may have changed, so every icon
    // flag is raised; commitProperties() sorts out whether the icon really differs.
    const bool all = styleProp.isEmpty() || styleProp == QLatin1String("styleName");
    if (all)
        followHost();
    if (all || styleProp == ICON) {
        m_iconChanged = true;
        invalidateProperties();
    }
    if (all || styleProp == ICON_PLACEMENT) {
        m_iconPlacementChanged = true;
        invalidateProperties();
    }
    if (all || styleProp == QLatin1String("iconWidth") || styleProp == QLatin1String("iconHeight")) {
        m_iconSizeChanged = true;
        invalidateProperties();
    }
    if ((all || styleProp == LABEL_TEXT_ALIGN) && m_labelDisplay) {
        const rt::Value align = getStyle(LABEL_TEXT_ALIGN);
        // An unset or empty `labelTextAlign` leaves the caption's present alignment alone.
        if (!align.isNullish() && !align.toString().isEmpty())
            m_labelDisplay->setStyle(TEXT_ALIGN, align.toString());
    }
    tk::Skin::styleChanged(styleProp);
}

// Order matters here: the icon is compared first, the host's layout is adopted next, and only then
// are parts built, padded, placed and sized. The flags are cleared last, because a changed icon
// makes all of the later steps run.
void BaseButtonSkin::commitProperties()
{
    tk::Skin::commitProperties();
    followHost();
    // The flags stay raised while management is off. setAutoIconManagement() invalidates, so
    // changes gathered meanwhile are applied once it is turned on again.
    if (!m_autoIconManagement)
        return;
    if (m_iconChanged) {
        const rt::Value icon = getStyle(ICON);
        // A broad style change raises the flag even when the icon is the same; dropping it here
        // saves the existing element from being rebuilt.
        if (sameIcon(icon, m_icon)) {
            m_iconChanged = false;
        } else {
            m_icon = icon;
            // The old element is let go only if a new icon replaces it. For an empty icon it is
            // kept, since takeDownIconParts() needs it to remove it from the group.
            if (!isEmptyIcon(icon)) {
                if (m_iconElement) {
                    if (tk::SkinnableComponent* host = hostComponent())
                        host->forgetSkinParts(m_iconElement.get());
                    // A picture shown before is no longer the icon: the part follows the current one.
                    if (m_iconDisplay == m_iconElement)
                        m_iconDisplay = nullptr;
                }
                m_iconElement = nullptr;
                // This empties the group of the caption too. buildIconParts() puts it back after
                // the new icon, and `m_labelInGroup` stays true, so the saved alignment is not
                // overwritten.
                if (m_iconGroup)
                    m_iconGroup->removeAllElements();
            }
        }
    }
    // Runs before the early return, because a new layout on the host raises none of the four
    // flags.
    if (m_iconGroup)
        adoptHostLayout();
    if (!m_iconChanged && !m_iconPlacementChanged && !m_iconSizeChanged && !m_groupPaddingChanged)
        return;
    // The group is used below without a null test: an icon that is not empty is stored in the same
    // pass that builds the group, and taking the parts down does not drop the group.
    if (!isEmptyIcon(m_icon)) {
        if (m_iconChanged)
            buildIconParts();
        if (m_groupPaddingChanged || m_iconChanged)
            applyGroupPadding();
        if (m_iconPlacementChanged || m_iconChanged) {
            // Only a LabelAndIconLayout knows a placement. If the host supplied a layout of
            // another kind, the placement still decides the caption's alignment.
            if (auto* layout = dynamic_cast<layout::LabelAndIconLayout*>(m_iconGroup->layout().get()))
                layout->setIconPlacement(getStyle(ICON_PLACEMENT).toString());
            alignLabelForPlacement();
        }
        if ((m_iconSizeChanged || m_iconChanged) && m_iconElement) {
            const rt::Value w = getStyle(QStringLiteral("iconWidth"));
            const rt::Value h = getStyle(QStringLiteral("iconHeight"));
            // Width and height are applied separately, and only when they are numbers, so setting
            // just `iconWidth` leaves the height to the element.
            if (w.isNumber())
                m_iconElement->setWidth(w.toNumber());
            if (h.isNumber())
                m_iconElement->setHeight(h.toNumber());
        }
    } else {
        takeDownIconParts();
    }
    m_iconChanged = false;
    m_iconPlacementChanged = false;
    m_iconSizeChanged = false;
    m_groupPaddingChanged = false;
}

// Makes whatever is missing and reuses the rest. After an icon swap only the element is new; after
// a takedown the kept group is also added to the skin again.
void BaseButtonSkin::buildIconParts()
{
    tk::SkinnableComponent* host = hostComponent();
    if (!m_iconElement) {
        // Three kinds of icon are told apart: a component is used as it is, an object with text
        // becomes an Icon, and anything else is passed as source to a bitmap image.
        if (auto element = m_icon.as<tk::UIComponent>()) {
            m_iconElement = element;
        } else if (describesGlyph(m_icon)) {
            auto glyph = rt::make<Icon>();
            glyph->setSmooth(true);
            glyph->setSource(m_icon);
            m_iconElement = glyph;
        } else {
            auto picture = rt::make<tk::BitmapImage>();
            picture->setSmooth(true);
            picture->setSource(m_icon);
            // The picture becomes the `iconDisplay` part only if that place is free;
            // commitProperties() frees it when the picture that held it is replaced.
            if (!m_iconDisplay) {
                picture->setId(ICON_DISPLAY);
                m_iconDisplay = picture;
            }
            m_iconElement = picture;
        }
    }
    // The group is made once and kept for later icons, and its size and alignment come from the
    // styles as they are at that moment.
    if (!m_iconGroup) {
        m_iconGroup = rt::make<tk::Group>();
        m_iconGroup->setId(QStringLiteral("iconGroup"));
        const rt::Value w = getStyle(QStringLiteral("contentWidth"));
        const rt::Value h = getStyle(QStringLiteral("contentHeight"));
        if (w.isNumber())
            m_iconGroup->setWidth(w.toNumber());
        if (h.isNumber())
            m_iconGroup->setHeight(h.toNumber());
        const rt::Value horizontal = getStyle(QStringLiteral("horizontalAlign"));
        // An unset style means centred. A value other than the three known ones sets no constraint
        // at all.
        const QString across = horizontal.isNullish() ? QStringLiteral("center") : horizontal.toString();
        if (across == QLatin1String("center"))
            m_iconGroup->setHorizontalCenter(0);
        else if (across == QLatin1String("left"))
            m_iconGroup->setLeft(0);
        else if (across == QLatin1String("right"))
            m_iconGroup->setRight(0);
        const rt::Value vertical = getStyle(QStringLiteral("verticalAlign"));
        const QString down = vertical.isNullish() ? QStringLiteral("middle") : vertical.toString();
        if (down == QLatin1String("middle"))
            m_iconGroup->setVerticalCenter(0);
        else if (down == QLatin1String("top"))
            m_iconGroup->setTop(0);
        else if (down == QLatin1String("bottom"))
            m_iconGroup->setBottom(0);
        m_iconGroup->setLayout(rt::make<layout::LabelAndIconLayout>());
    }
    adoptHostLayout();
    // The icon goes in ahead of the caption, so the group's order of elements is icon, then
    // caption.
    m_iconGroup->addElement(m_iconElement);
    m_iconGroup->setClipAndEnableScrolling(true);
    if (m_iconGroup->parent() != this)
        addElement(m_iconGroup);
    if (m_labelDisplay && m_labelDisplay->parent() != m_iconGroup.get()) {
        m_iconGroup->addElement(m_labelDisplay);
        // Taken when the caption comes from the skin, not when it re-enters after an icon swap:
        // by then it holds the placement's alignment, and the one from before would be lost.
        if (!m_labelInGroup)
            m_prevTextAlign = m_labelDisplay->getStyle(TEXT_ALIGN);
        m_labelInGroup = true;
    }
    // Registered before the host looks for missing parts, so that the new element is there to be
    // found.
    registerPart(ICON_ELEMENT, m_iconElement);
    if (host)
        host->findMissingSkinParts();
    invalidateSize();
}

void BaseButtonSkin::adoptHostLayout()
{
    // The host Button's layout, whenever it has one, places icon and caption.
    const auto* button = dynamic_cast<const control::Button*>(hostComponent());
    // Replaces the group's own layout only when the host has a different one, so repeated calls at
    // each commit do not set it again. The group must exist already.
    if (button && button->layout() && m_iconGroup->layout() != button->layout())
        m_iconGroup->setLayout(button->layout());
}

void BaseButtonSkin::takeDownIconParts()
{
    if (m_iconElement && m_iconElement->parent() && m_iconGroup)
        m_iconGroup->removeElement(m_iconElement);
    // The parent test makes repeated calls harmless: once the group is off the skin, the caption
    // is not moved or realigned again.
    if (m_iconGroup && m_iconGroup->parent() == this) {
        removeElement(m_iconGroup);
        if (m_labelDisplay) {
            // Cleared so that the next build saves the caption's alignment afresh.
            m_labelInGroup = false;
            addElement(m_labelDisplay);
            // Undoes alignLabelForPlacement(): if no alignment was saved, the style is cleared
            // rather than set to a null value.
            if (m_prevTextAlign.isNullish())
                m_labelDisplay->clearStyle(TEXT_ALIGN);
            else
                m_labelDisplay->setStyle(TEXT_ALIGN, m_prevTextAlign);
        }
    }
}

void BaseButtonSkin::applyGroupPadding()
{
    auto* layout = dynamic_cast<layout::LabelAndIconLayout*>(m_iconGroup->layout().get());
    if (!layout)
        return;
    // A style wins over the skin's own padding unless it is unset, not a number or 0: with
    // `m_paddingLeft` at 10, a style of 6 gives 6, and a style of 0 gives 10.
    const auto styleOr = [this](const char* name, double fallback) {
        const double n = numberOr0(getStyle(QString::fromLatin1(name)));
        return n != 0 ? n : fallback;
    };
    // Fractions are cut off before the test for 0, so a style of 7.9 gives a gap of 7, while 0.6
    // becomes 0 and falls back to the skin's own gap, also truncated.
    const double gap = std::trunc(numberOr0(getStyle(QStringLiteral("gap"))));
    layout->setGap(gap != 0 ? gap : std::trunc(m_gap));
    layout->setPaddingLeft(styleOr("paddingLeft", m_paddingLeft));
    layout->setPaddingRight(styleOr("paddingRight", m_paddingRight));
    layout->setPaddingTop(styleOr("paddingTop", m_paddingTop));
    layout->setPaddingBottom(styleOr("paddingBottom", m_paddingBottom));
}

void BaseButtonSkin::alignLabelForPlacement()
{
    if (!m_labelDisplay)
        return;
    const QString placement = getStyle(ICON_PLACEMENT).toString();
    // Beside the icon the caption starts next to it; any other placement, an unset one included,
    // centres it.
    const bool beside = placement == QLatin1String("left") || placement == QLatin1String("right");
    m_labelDisplay->setStyle(TEXT_ALIGN, beside ? QStringLiteral("start") : QStringLiteral("center"));
}

void BaseButtonSkin::measure()
{
    tk::Skin::measure();
    // The default is a floor for each side separately: with 32 by 43, a measured content of 20 by
    // 50 gives 32 by 50.
    setMeasuredWidth(std::max(measuredWidth(), m_measuredDefaultWidth));
    setMeasuredHeight(std::max(measuredHeight(), m_measuredDefaultHeight));
}

} // namespace os::ui::control::button
