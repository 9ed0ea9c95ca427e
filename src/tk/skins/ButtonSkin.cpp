/*
 * Shows an icon and a caption, centred as one block over a rounded background. Style changes are
 * sorted by their cost: a new icon waits for commitProperties(), a new background colour is
 * painted at once, and spacing styles ask for measuring and layout again. measure() and
 * updateDisplayList() both start from contentBox(), so the size asked for and the places given
 * follow the same rules. iconElement() hides from them whether the icon is a picture or a
 * component.
 */
#include "tk/skins/ButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(ButtonSkin, "tk.skins::ButtonSkin", b)
{
    b.base<Skin>()
        .property("labelDisplay", &ButtonSkin::labelDisplay)
        .property("iconDisplay", &ButtonSkin::iconDisplay);
}

namespace {
constexpr std::uint32_t UP_COLOR = 0xF2F2F2;
constexpr std::uint32_t OVER_COLOR = 0xE6E6E6;
constexpr std::uint32_t DOWN_COLOR = 0xCCCCCC;
constexpr std::uint32_t BORDER_COLOR = 0xB3B3B3;
constexpr double CORNER_RADIUS = 4;

double styleNumber(const UIComponent& c, const QString& name, double fallback)
{
    const rt::Value v = c.getStyle(name);
    return v.isNumber() ? v.toNumber() : fallback;
}

// Only these styles change the size or the places of the parts. A new style read by contentBox()
// or measure() must be added here, or changing it will not trigger a new layout.
bool isLayoutStyle(const QString& name)
{
    static const QStringList names = {QStringLiteral("iconPlacement"), QStringLiteral("gap"),
                                      QStringLiteral("paddingLeft"),   QStringLiteral("paddingRight"),
                                      QStringLiteral("paddingTop"),    QStringLiteral("paddingBottom")};
    return names.contains(name);
}
} // namespace

// The icon and caption as laid out: their sizes, and where the caption
// stands relative to the icon.
struct ButtonSkin::Box {
    double iconWidth = 0;
    double iconHeight = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    double gap = 0;
    bool vertical = false;
    bool iconFirst = true;
    // Along the main axis the sizes add up, across it the larger one counts. An icon of 16, a gap
    // of 6 and a caption of 40 make 62 side by side, but 40 when stacked.
    double width() const { return vertical ? std::max(iconWidth, labelWidth) : iconWidth + gap + labelWidth; }
    double height() const { return vertical ? iconHeight + gap + labelHeight : std::max(iconHeight, labelHeight); }
};

ButtonSkin::ButtonSkin()
{
    setStates({rt::make<State>(QStringLiteral("up")), rt::make<State>(QStringLiteral("over")),
               rt::make<State>(QStringLiteral("down")), rt::make<State>(QStringLiteral("disabled"))});
}

ButtonSkin::~ButtonSkin() = default;

void ButtonSkin::createChildren()
{
    Skin::createChildren();
    m_background = rt::make<Rect>();
    m_background->setRadiusX(CORNER_RADIUS);
    m_background->setFill(rt::make<SolidColor>(UP_COLOR));
    m_background->setStroke(rt::make<SolidColorStroke>(BORDER_COLOR, 1));
    addElement(m_background);
    m_iconDisplay = rt::make<BitmapImage>();
    m_iconDisplay->setId(QStringLiteral("iconDisplay"));
    // The picture part starts hidden and is turned on by showIcon(), as iconElement() takes its
    // visibility to mean that there is a picture.
    m_iconDisplay->setIncludeInLayout(false);
    m_iconDisplay->setVisible(false);
    addElement(m_iconDisplay);
    m_labelDisplay = rt::make<Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_labelDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(m_labelDisplay);
}

UIComponentPtr ButtonSkin::iconElement() const
{
    if (m_iconComponent)
        return m_iconComponent;
    return m_iconDisplay && m_iconDisplay->visible() ? m_iconDisplay : nullptr;
}

// An empty name stands for all styles at once, so it passes each of the tests below.
void ButtonSkin::styleChanged(const QString& styleProp)
{
    Skin::styleChanged(styleProp);
    if (styleProp.isEmpty() || styleProp == QStringLiteral("icon")) {
        m_iconChanged = true;
        invalidateProperties();
    }
    // Styles can arrive before createChildren() has made the background, hence the null check.
    if ((styleProp.isEmpty() || styleProp == QLatin1String("backgroundColor")) && m_background)
        paintBackground(currentState());
    if (styleProp.isEmpty() || isLayoutStyle(styleProp)) {
        invalidateSize();
        invalidateDisplayList();
    }
}

void ButtonSkin::commitProperties()
{
    Skin::commitProperties();
    // The flag stays set until the picture part exists, so an icon style that comes early is not
    // lost. It also starts out true, which makes the first commit read the style.
    if (m_iconChanged && m_iconDisplay) {
        m_iconChanged = false;
        showIcon();
    }
}

void ButtonSkin::showIcon()
{
    const rt::Value icon = getStyle(QStringLiteral("icon"));
    auto component = icon.as<UIComponent>();
    // The old component is removed only if it is being replaced and is still a child here; one
    // that has since moved to another parent is left alone.
    if (m_iconComponent && m_iconComponent != component && m_iconComponent->parent() == this)
        removeChild(m_iconComponent);
    m_iconComponent = component;
    if (component) {
        if (component->parent() != this)
            addElement(component);
        // The picture is emptied when a component takes over, so the two are not shown together.
        m_iconDisplay->setSource({});
    } else {
        m_iconDisplay->setSource(icon.isNullish() ? rt::Value() : icon);
    }
    m_iconDisplay->setVisible(!component && !icon.isNullish());
    invalidateSize();
    invalidateDisplayList();
}

ButtonSkin::Box ButtonSkin::contentBox() const
{
    Box box;
    if (const UIComponentPtr icon = iconElement()) {
        box.iconWidth = icon->getPreferredBoundsWidth();
        box.iconHeight = icon->getPreferredBoundsHeight();
    }
    // An empty caption keeps a zero size, so a button with only an icon gets no line of text in
    // its height.
    if (m_labelDisplay && !m_labelDisplay->text().isEmpty()) {
        box.labelWidth = m_labelDisplay->getPreferredBoundsWidth();
        box.labelHeight = m_labelDisplay->getPreferredBoundsHeight();
    }
    const QString placement = getStyle(QStringLiteral("iconPlacement")).toString();
    // Any placement other than "right", "top" or "bottom", or none at all, acts as "left": side by
    // side with the icon first.
    box.vertical = placement == QStringLiteral("top") || placement == QStringLiteral("bottom");
    box.iconFirst = placement != QStringLiteral("right") && placement != QStringLiteral("bottom");
    // The gap counts only between two things that are there; with one of them alone it would push
    // the content off centre.
    const bool both = box.iconWidth > 0 && box.labelWidth > 0;
    box.gap = both ? styleNumber(*this, QStringLiteral("gap"), 6) : 0;
    return box;
}

void ButtonSkin::measure()
{
    Skin::measure();
    const Box box = contentBox();
    const double padX =
        styleNumber(*this, QStringLiteral("paddingLeft"), 12) + styleNumber(*this, QStringLiteral("paddingRight"), 12);
    const double padY =
        styleNumber(*this, QStringLiteral("paddingTop"), 8) + styleNumber(*this, QStringLiteral("paddingBottom"), 8);
    // With the default paddings the 62 wide content above gives 62 + 12 + 12 = 86.
    setMeasuredWidth(std::ceil(box.width() + padX));
    setMeasuredHeight(std::ceil(box.height() + padY));
    // The caption is left out of the minimum since it can be cut short, while the icon keeps its
    // full size.
    setMeasuredMinWidth(std::ceil(padX + box.iconWidth));
    setMeasuredMinHeight(measuredHeight());
}

void ButtonSkin::updateDisplayList(double width, double height)
{
    m_background->setLayoutBoundsSize(width, height);
    m_background->setLayoutBoundsPosition(0, 0);
    const double left = styleNumber(*this, QStringLiteral("paddingLeft"), 12);
    const double right = styleNumber(*this, QStringLiteral("paddingRight"), 12);
    const double top = styleNumber(*this, QStringLiteral("paddingTop"), 8);
    const double bottom = styleNumber(*this, QStringLiteral("paddingBottom"), 8);
    const double roomWidth = std::max(0.0, width - left - right);
    const double roomHeight = std::max(0.0, height - top - bottom);

    // This is a copy whose caption width is cut before box.width() is used, so the centring below
    // works with what will really be shown.
    Box box = contentBox();
    // A caption wider than the room is cut (it shows "...").
    if (!box.vertical)
        box.labelWidth = std::min(box.labelWidth, std::max(0.0, roomWidth - box.iconWidth - box.gap));
    else
        box.labelWidth = std::min(box.labelWidth, roomWidth);
    // At width 100 the room is 76, so the 62 wide content starts at 12 + 7 = 19 and, icon first,
    // its caption at 19 + 16 + 6 = 41. Rounding keeps the offset whole.
    const double x0 = left + std::round((roomWidth - box.width()) / 2);
    const double y0 = top + std::round((roomHeight - box.height()) / 2);
    double iconX = x0;
    double iconY = y0;
    double labelX = x0;
    double labelY = y0;
    // Each part is centred on its own across the main axis; along it, the second part moves on by
    // the size of the first and the gap.
    if (box.vertical) {
        iconX = left + std::round((roomWidth - box.iconWidth) / 2);
        labelX = left + std::round((roomWidth - box.labelWidth) / 2);
        (box.iconFirst ? labelY : iconY) += (box.iconFirst ? box.iconHeight : box.labelHeight) + box.gap;
    } else {
        iconY = top + std::round((roomHeight - box.iconHeight) / 2);
        labelY = top + std::round((roomHeight - box.labelHeight) / 2);
        (box.iconFirst ? labelX : iconX) += (box.iconFirst ? box.iconWidth : box.labelWidth) + box.gap;
    }
    if (const UIComponentPtr icon = iconElement()) {
        icon->setLayoutBoundsSize(box.iconWidth, box.iconHeight);
        icon->setLayoutBoundsPosition(iconX, iconY);
    }
    m_labelDisplay->setLayoutBoundsSize(box.labelWidth, box.labelHeight);
    m_labelDisplay->setLayoutBoundsPosition(labelX, labelY);
}

void ButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    // A state set before the children are made has nothing to paint yet.
    if (!m_background)
        return;
    paintBackground(newState);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

void ButtonSkin::paintBackground(const QString& state)
{
    // A host's "backgroundColor" takes the place of the resting shade; the
    // pressed and hovered shades stay, so a tap still shows.
    std::uint32_t rest = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (rest == StyleManager::NOT_A_COLOR)
        rest = UP_COLOR;
    const std::uint32_t color = state == QStringLiteral("down")   ? DOWN_COLOR
                                : state == QStringLiteral("over") ? OVER_COLOR
                                                                  : rest;
    // The existing fill is recoloured in place. A fill of another type, set by a subclass for
    // example, is left as it is.
    if (auto fill = std::dynamic_pointer_cast<SolidColor>(m_background->fill()))
        fill->setColor(color);
}

} // namespace tk
