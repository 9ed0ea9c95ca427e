/*
 * Draws a fixed-size box with a tick over it and a caption beside it. measure() and
 * updateDisplayList() handle the sizes, while stateChanged() splits the state name into a base and
 * a selected part: the suffix alone decides the tick, the base decides shade and opacity. The two
 * are thus independent, and a pressed box can be ticked or not.
 */
#include "tk/skins/CheckBoxSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(CheckBoxSkin, "tk.skins::CheckBoxSkin", b)
{
    b.base<Skin>().property("labelDisplay", &CheckBoxSkin::labelDisplay);
}

namespace {
constexpr std::uint32_t BOX_COLOR = 0xFFFFFF;
constexpr std::uint32_t DOWN_COLOR = 0xCCCCCC;
constexpr std::uint32_t BORDER_COLOR = 0x808080;
constexpr std::uint32_t TICK_COLOR = 0x333333;
const QString SELECTED_SUFFIX = QStringLiteral("AndSelected");
} // namespace

CheckBoxSkin::CheckBoxSkin()
{
    std::vector<StatePtr> states;
    // Makes eight states, the four base names first plain and then with the suffix that
    // stateChanged() takes off again.
    for (const QString& suffix : {QString(), SELECTED_SUFFIX})
        for (const char* base : {"up", "over", "down", "disabled"})
            states.push_back(rt::make<State>(QLatin1String(base) + suffix));
    setStates(std::move(states));
}

CheckBoxSkin::~CheckBoxSkin() = default;

// False as well before the children are made.
bool CheckBoxSkin::tickShown() const
{
    return m_tick && m_tick->visible();
}

void CheckBoxSkin::createChildren()
{
    Skin::createChildren();
    m_box = rt::make<Rect>();
    m_box->setRadiusX(2);
    m_box->setFill(rt::make<SolidColor>(BOX_COLOR));
    m_box->setStroke(rt::make<SolidColorStroke>(BORDER_COLOR, 1));
    addElement(m_box);
    m_tick = rt::make<Path>();
    // The points are places in the 16 by 16 box, so a change of BOX_SIZE needs new numbers here.
    m_tick->setData(QStringLiteral("M 3.5 8.5 L 6.5 11.5 L 12.5 4.5"));
    m_tick->setStroke(rt::make<SolidColorStroke>(TICK_COLOR, 2));
    m_tick->setVisible(false);
    addElement(m_tick);
    m_labelDisplay = rt::make<Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    addElement(m_labelDisplay);
}

void CheckBoxSkin::measure()
{
    Skin::measure();
    const bool caption = m_labelDisplay && !m_labelDisplay->text().isEmpty();
    const double labelWidth = caption ? m_labelDisplay->getPreferredBoundsWidth() : 0;
    const double labelHeight = caption ? m_labelDisplay->getPreferredBoundsHeight() : 0;
    // The gap counts only with a caption: one 50 wide gives 16 + 6 + 50 = 72, an empty one just
    // 16.
    setMeasuredWidth(std::ceil(BOX_SIZE + (caption ? GAP + labelWidth : 0)));
    setMeasuredHeight(std::ceil(std::max(BOX_SIZE, labelHeight)));
    // The caption may shrink to nothing, the box may not.
    setMeasuredMinWidth(BOX_SIZE);
    setMeasuredMinHeight(measuredHeight());
}

void CheckBoxSkin::updateDisplayList(double width, double height)
{
    // Centred and rounded to a whole number: at height 25 the offset 4.5 becomes 5.
    const double boxY = std::round((height - BOX_SIZE) / 2);
    m_box->setLayoutBoundsSize(BOX_SIZE, BOX_SIZE);
    m_box->setLayoutBoundsPosition(0, boxY);
    // At its own size: the path's numbers are places in the box.
    m_tick->setLayoutBoundsSize(m_tick->getPreferredBoundsWidth(), m_tick->getPreferredBoundsHeight());
    m_tick->setLayoutBoundsPosition(0, boxY);
    const double labelX = BOX_SIZE + GAP;
    const double labelHeight = m_labelDisplay->getPreferredBoundsHeight();
    m_labelDisplay->setLayoutBoundsSize(std::max(0.0, width - labelX), labelHeight);
    m_labelDisplay->setLayoutBoundsPosition(labelX, std::round((height - labelHeight) / 2));
}

void CheckBoxSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    // The box stands for all the parts here: the tick is made right after it in createChildren().
    if (!m_box)
        return;
    const bool selected = newState.endsWith(SELECTED_SUFFIX);
    // "downAndSelected" becomes "down", so both forms share the tests below.
    const QString base = selected ? newState.chopped(SELECTED_SUFFIX.size()) : newState;
    m_tick->setVisible(selected);
    if (auto fill = std::dynamic_pointer_cast<SolidColor>(m_box->fill()))
        fill->setColor(base == QStringLiteral("down") ? DOWN_COLOR : BOX_COLOR);
    setAlpha(base == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
