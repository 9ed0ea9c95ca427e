/*
 * Measures and places one icon and one label as a pair. Both passes begin with pair(), which picks
 * the two elements afresh and records their preferred sizes, direction and order. measure() turns
 * that into the group's measured size; updateDisplayList() narrows the label where needed, then
 * centres and places both. Nothing is kept between passes except the settings.
 */
#include "tk/layouts/LabelAndIconLayoutBase.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/Setter.h"
#include "tk/text/Label.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(LabelAndIconLayoutBase, "tk.layouts::LabelAndIconLayoutBase", b)
{
    b.base<LayoutBase>()
        .property("iconPlacement", &LabelAndIconLayoutBase::iconPlacement, &LabelAndIconLayoutBase::setIconPlacement)
        .property("gap", &LabelAndIconLayoutBase::gap, &LabelAndIconLayoutBase::setGap)
        .property("paddingLeft", &LabelAndIconLayoutBase::paddingLeft, &LabelAndIconLayoutBase::setPaddingLeft)
        .property("paddingRight", &LabelAndIconLayoutBase::paddingRight, &LabelAndIconLayoutBase::setPaddingRight)
        .property("paddingTop", &LabelAndIconLayoutBase::paddingTop, &LabelAndIconLayoutBase::setPaddingTop)
        .property("paddingBottom", &LabelAndIconLayoutBase::paddingBottom, &LabelAndIconLayoutBase::setPaddingBottom);
}

LabelAndIconLayoutBase::LabelAndIconLayoutBase() = default;

LabelAndIconLayoutBase::~LabelAndIconLayoutBase() = default;

// The settings all feed both the measured size and the placement, so a setter asks for both
// passes, and only when assign() returns true.
#define TK_LABEL_ICON_SETTER(Setter, Type, member)                                                                     \
    void LabelAndIconLayoutBase::Setter(Type value)                                                                    \
    {                                                                                                                  \
        if (assign(member, value))                                                                                     \
            invalidateTargetSizeAndDisplayList();                                                                      \
    }

TK_LABEL_ICON_SETTER(setIconPlacement, const QString&, m_iconPlacement)
TK_LABEL_ICON_SETTER(setGap, double, m_gap)
TK_LABEL_ICON_SETTER(setPaddingLeft, double, m_paddingLeft)
TK_LABEL_ICON_SETTER(setPaddingRight, double, m_paddingRight)
TK_LABEL_ICON_SETTER(setPaddingTop, double, m_paddingTop)
TK_LABEL_ICON_SETTER(setPaddingBottom, double, m_paddingBottom)

#undef TK_LABEL_ICON_SETTER

QSizeF LabelAndIconLayoutBase::Pair::size() const
{
    // Stacked, the wider part gives the width and the heights add up: an icon of 16 x 16 and a
    // label of 40 x 12 with a gap of 6 take 40 x 34.
    if (vertical)
        return {std::max(iconSize.width(), labelSize.width()), iconSize.height() + gap + labelSize.height()};
    // Side by side, the same two take 62 x 16.
    return {iconSize.width() + gap + labelSize.width(), std::max(iconSize.height(), labelSize.height())};
}

// Takes the first match for each role. Further labels and further icons are neither measured nor
// moved by this layout.
LabelAndIconLayoutBase::Pair LabelAndIconLayoutBase::pair() const
{
    Pair p;
    for (int i = 0; i < elementCount(); ++i) {
        ILayoutElement* element = elementAt(i);
        if (!inLayout(element))
            continue;
        const auto* label = dynamic_cast<const Label*>(element);
        // Passed over before the label slot is filled, so a later label that has text can still
        // take it.
        if (label && label->text().isEmpty())
            continue;
        const bool isLabel = label != nullptr;
        if (isLabel && !p.label)
            p.label = element;
        else if (!isLabel && !p.icon)
            p.icon = element;
    }
    if (p.icon)
        p.iconSize = QSizeF(p.icon->getPreferredBoundsWidth(), p.icon->getPreferredBoundsHeight());
    if (p.label)
        p.labelSize = QSizeF(p.label->getPreferredBoundsWidth(), p.label->getPreferredBoundsHeight());
    // The two tests are independent, and a placement that matches none of the names behaves like
    // "left": side by side with the icon first.
    p.vertical = m_iconPlacement == QLatin1String("top") || m_iconPlacement == QLatin1String("bottom");
    p.iconFirst = m_iconPlacement != QLatin1String("right") && m_iconPlacement != QLatin1String("bottom");
    p.gap = p.icon && p.label ? m_gap : 0;
    return p;
}

void LabelAndIconLayoutBase::measure()
{
    Group* group = target();
    if (!group)
        return;
    const Pair p = pair();
    const QSizeF size = p.size();
    // Rounded up so that a fractional preferred size still fits: a pair 61.3 wide with paddings of
    // 4 on either side measures 70.
    group->setMeasuredWidth(std::ceil(size.width() + m_paddingLeft + m_paddingRight));
    group->setMeasuredHeight(std::ceil(size.height() + m_paddingTop + m_paddingBottom));
}

void LabelAndIconLayoutBase::updateDisplayList(double width, double height)
{
    Pair p = pair();
    const double roomWidth = std::max(0.0, width - m_paddingLeft - m_paddingRight);
    const double roomHeight = std::max(0.0, height - m_paddingTop - m_paddingBottom);
    // A caption wider than the room is cut (it shows "...").
    const double labelRoom = p.vertical ? roomWidth : roomWidth - p.iconSize.width() - p.gap;
    // Cut before size() is called, so that the centring below uses the width the label will really
    // get. With a room of 80, an icon of 16 and a gap of 6 the label gets at most 58; the inner
    // max stops it from going negative in a tiny group.
    p.labelSize.setWidth(std::min(p.labelSize.width(), std::max(0.0, labelRoom)));
    const QSizeF size = p.size();
    // Half the spare room, rounded to whole units. It is negative when the pair is larger than the
    // room, which then sticks out on both sides.
    const double x0 = m_paddingLeft + std::round((roomWidth - size.width()) / 2);
    const double y0 = m_paddingTop + std::round((roomHeight - size.height()) / 2);
    QPointF iconAt(x0, y0);
    QPointF labelAt(x0, y0);
    if (p.vertical) {
        // Across the stacking direction each part is centred by itself. Along it both start at the
        // pair's edge, and the second is pushed past the first.
        iconAt.setX(m_paddingLeft + std::round((roomWidth - p.iconSize.width()) / 2));
        labelAt.setX(m_paddingLeft + std::round((roomWidth - p.labelSize.width()) / 2));
        if (p.iconFirst)
            labelAt.ry() += p.iconSize.height() + p.gap;
        else
            iconAt.ry() += p.labelSize.height() + p.gap;
    } else {
        iconAt.setY(m_paddingTop + std::round((roomHeight - p.iconSize.height()) / 2));
        labelAt.setY(m_paddingTop + std::round((roomHeight - p.labelSize.height()) / 2));
        if (p.iconFirst)
            labelAt.rx() += p.iconSize.width() + p.gap;
        else
            iconAt.rx() += p.labelSize.width() + p.gap;
    }
    if (p.icon) {
        p.icon->setLayoutBoundsSize(p.iconSize.width(), p.iconSize.height());
        p.icon->setLayoutBoundsPosition(iconAt.x(), iconAt.y());
    }
    if (p.label) {
        p.label->setLayoutBoundsSize(p.labelSize.width(), p.labelSize.height());
        p.label->setLayoutBoundsPosition(labelAt.x(), labelAt.y());
    }
    // The given size is reported even when the pair sticks out of it, so an overhang does not
    // enlarge the content.
    if (Group* group = target())
        group->setContentSize(width, height);
}

} // namespace tk
