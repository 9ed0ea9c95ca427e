/*
 * Draws a list row from whatever item the list hands it. createChildren makes the icon, caption
 * and separator once; dataChanged then refills the first two for each item, measure derives the
 * row's size from the caption, and updateDisplayList places all three. The last three use the
 * children without a null check, so createChildren has to run first.
 */
#include "os/ui/control/icon/IconRenderer.h"

#include "os/ui/control/Icon.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::control::icon {

RT_DEFINE_CLASS(IconRenderer, "os.ui.control.icon::IconRenderer", b)
{
    b.base<tk::ItemRenderer>();
}

namespace {
constexpr std::uint32_t SEPARATOR_COLOR = 0xE0E0E0;
} // namespace

IconRenderer::IconRenderer() = default;

IconRenderer::~IconRenderer() = default;

void IconRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    m_icon = rt::make<Icon>();
    m_icon->setMaxWidth(ICON_SIZE);
    m_icon->setMaxHeight(ICON_SIZE);
    addElement(m_icon);
    m_label = rt::make<tk::Label>();
    m_label->setMaxDisplayedLines(1);
    addElement(m_label);
    m_separator = rt::make<tk::Rect>();
    m_separator->setFill(rt::make<tk::SolidColor>(SEPARATOR_COLOR));
    addElement(m_separator);
}

void IconRenderer::dataChanged()
{
    const rt::Value item = data();
    // Gives an undefined value for an item that is not an object, so plain strings and null pass
    // through the same code below.
    const auto field = [&item](const char* name) {
        return item.isObject() ? item.get(QString::fromLatin1(name)) : rt::Value();
    };
    if (const rt::Value icon = field("icon"); !icon.isNullish())
        m_icon->setSource(icon);
    const rt::Value label = field("label");
    // An item with label "Mail" shows "Mail", and so does the plain string "Mail"; an item with
    // neither clears the caption, so a reused row keeps no old text.
    m_label->setText(label.isNullish() ? (item.isString() ? item.toString() : QString()) : label.toString());
}

void IconRenderer::measure()
{
    tk::ItemRenderer::measure();
    const double content = std::max(ICON_SIZE, m_label->getPreferredBoundsHeight());
    // A caption 50.3 wide gives 20 + 24 + 8 + 50.3 = 102.3, rounded up to 103 so that the text is
    // not cut.
    setMeasuredWidth(std::ceil(2 * PADDING + ICON_SIZE + GAP + m_label->getPreferredBoundsWidth()));
    // The extra 1 is the separator's line: a caption 16 high gives 20 + 24 + 1 = 45.
    setMeasuredHeight(std::ceil(2 * PADDING + content + 1));
}

void IconRenderer::updateDisplayList(double width, double height)
{
    tk::ItemRenderer::updateDisplayList(width, height);
    // Centres on the area above the separator: a height of 45 gives 22, so a 24 high icon starts
    // at 10.
    const double middle = (height - 1) / 2;
    const double iconWidth = std::min(ICON_SIZE, m_icon->getPreferredBoundsWidth());
    const double iconHeight = std::min(ICON_SIZE, m_icon->getPreferredBoundsHeight());
    m_icon->setLayoutBoundsSize(iconWidth, iconHeight);
    // A smaller icon is centred in its slot, which keeps captions aligned between rows: 16 wide
    // starts at 10 + 4 = 14.
    m_icon->setLayoutBoundsPosition(PADDING + std::round((ICON_SIZE - iconWidth) / 2),
                                    std::round(middle - iconHeight / 2));
    const double labelX = PADDING + ICON_SIZE + GAP;
    const double labelHeight = m_label->getPreferredBoundsHeight();
    // The caption starts at 42, so a row narrower than 52 would get a negative width without the
    // lower bound of 0.
    m_label->setLayoutBoundsSize(std::max(0.0, width - labelX - PADDING), labelHeight);
    m_label->setLayoutBoundsPosition(labelX, std::round(middle - labelHeight / 2));
    m_separator->setLayoutBoundsSize(width, 1);
    m_separator->setLayoutBoundsPosition(0, height - 1);
}

} // namespace os::ui::control::icon
