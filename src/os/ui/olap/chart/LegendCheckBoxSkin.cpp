/*
 * Draws a check box of fixed size from vector parts and switches its look by state. The
 * constructor declares the states, createChildren() builds the parts once in their unpressed look,
 * and updateDisplayList() places them around the origin row. stateChanged() then only alters
 * visibility, colours and alphas of those kept parts, so no part is rebuilt when the state
 * changes.
 */
#include "os/ui/olap/chart/LegendCheckBoxSkin.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(LegendCheckBoxSkin, "os.ui.olap.chart::LegendCheckBoxSkin", b)
{
    b.base<tk::Skin>()
        .property("box", &LegendCheckBoxSkin::box)
        .property("check", &LegendCheckBoxSkin::check)
        .property("labelDisplay", &LegendCheckBoxSkin::labelDisplay)
        .property("checkMarkFill", &LegendCheckBoxSkin::checkMarkFill);
}

namespace {
// The stops outside the down states: white to a light grey, opaque.
constexpr std::uint32_t STOP_COLORS[LegendCheckBoxSkin::STOPS] = {0xFFFFFF, 0xF4F4F4, 0xDCDCDC, 0xC8C8C8};
// Indexed by stop like STOP_COLORS, so both tables must keep the same order and length.
constexpr double DOWN_ALPHAS[LegendCheckBoxSkin::STOPS] = {0, 0.57, 0.6375, 0.85};
constexpr std::uint32_t BORDER_COLOR = 0x7A7A7A;
constexpr std::uint32_t PRESSED_COLOR = 0x000000;
constexpr std::uint32_t CHECK_COLOR = 0x262626;
const QString SELECTED = QStringLiteral("AndSelected");
const QString SELECTED_STATES = QStringLiteral("selectedStates");

// Matching the prefix covers both "down" and "downAndSelected".
bool isDown(const QString& state)
{
    return state.startsWith(QStringLiteral("down"));
}
} // namespace

// Two passes over four base names give eight states. For example, "over" in the second pass
// becomes "overAndSelected" in the groups selectedStates and overStates, while plain "up" belongs
// to no group.
LegendCheckBoxSkin::LegendCheckBoxSkin()
{
    std::vector<tk::StatePtr> states;
    for (const bool selected : {false, true})
        for (const char* base : {"up", "over", "down", "disabled"}) {
            QStringList groups;
            if (selected)
                groups << SELECTED_STATES;
            if (qstrcmp(base, "up") != 0)
                groups << QLatin1String(base) + QStringLiteral("States");
            states.push_back(rt::make<tk::State>(QLatin1String(base) + (selected ? SELECTED : QString()),
                                                 std::vector<tk::IOverridePtr>{}, groups));
        }
    setStates(std::move(states));
}

LegendCheckBoxSkin::~LegendCheckBoxSkin() = default;

// Yields 0 or all four in practice, since stateChanged() switches the layers together; it is 0
// before the children exist.
int LegendCheckBoxSkin::pressedLayersShown() const
{
    int shown = 0;
    for (const auto& layer : m_pressed)
        shown += layer->visible() ? 1 : 0;
    return shown;
}

void LegendCheckBoxSkin::createChildren()
{
    Skin::createChildren();
    m_box = rt::make<tk::Group>();
    m_boxFill = rt::make<tk::LinearGradient>();
    // A quarter turn makes the gradient run from top to bottom.
    m_boxFill->setRotation(90);
    // Spreads the stops evenly: with four of them the ratios are 0, 1/3, 2/3 and 1.
    for (int i = 0; i < STOPS; ++i)
        m_stops.push_back(rt::make<tk::GradientEntry>(STOP_COLORS[i], static_cast<double>(i) / (STOPS - 1)));
    m_boxFill->setEntries(m_stops);
    m_base = rt::make<tk::Rect>();
    m_base->setRadiusX(2);
    // The box's own layout places its layers by their sizes and edges.
    m_base->setWidth(BOX_SIZE);
    m_base->setHeight(BOX_SIZE);
    m_base->setFill(m_boxFill);
    m_base->setStroke(rt::make<tk::SolidColorStroke>(BORDER_COLOR, 1));
    m_box->addElement(m_base);
    // Each pressed layer a pixel inside the one before, darker towards the middle.
    for (int i = 0; i < PRESSED_LAYERS; ++i) {
        auto layer = rt::make<tk::Rect>();
        layer->setFill(rt::make<tk::SolidColor>(PRESSED_COLOR, 0.06));
        // The first layer has inset 1 and size 10, the last inset 4 and size 4. Where all four
        // overlap, their alphas of 0.06 add up to about 0.22.
        const double inset = i + 1;
        layer->setWidth(BOX_SIZE - 2 * inset);
        layer->setHeight(BOX_SIZE - 2 * inset);
        layer->setLeft(inset);
        layer->setTop(inset);
        layer->setVisible(false);
        m_pressed.push_back(layer);
        m_box->addElement(layer);
    }
    addElement(m_box);
    m_checkMarkFill = rt::make<tk::SolidColor>(CHECK_COLOR);
    m_check = rt::make<tk::Path>();
    m_check->setData(QStringLiteral("M 2 6 L 4.5 8.5 L 10 2.5 L 11 3.5 L 4.5 10.5 L 1 7 Z"));
    m_check->setFill(m_checkMarkFill);
    m_check->setVisible(false);
    // Added after the box so that the mark is drawn over it.
    addElement(m_check);
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    addElement(m_labelDisplay);
}

void LegendCheckBoxSkin::measure()
{
    Skin::measure();
    // The caption is left out of the measured size, so the skin asks for the box's 12 by 12 even
    // when a caption is shown beside it.
    setMeasuredWidth(BOX_SIZE);
    setMeasuredHeight(BOX_SIZE);
    setMeasuredMinWidth(BOX_SIZE);
    setMeasuredMinHeight(BOX_SIZE);
}

void LegendCheckBoxSkin::updateDisplayList(double width, double height)
{
    (void)width;
    (void)height;
    // Half the box lies above the origin: with size 12 it spans y -6 to 6, whatever size is passed
    // in.
    const double top = -BOX_SIZE / 2;
    m_box->setLayoutBoundsSize(BOX_SIZE, BOX_SIZE);
    m_box->setLayoutBoundsPosition(0, top);
    m_check->setLayoutBoundsSize(m_check->getPreferredBoundsWidth(), m_check->getPreferredBoundsHeight());
    m_check->setLayoutBoundsPosition(1, top + 1);
    // An empty caption is hidden and given width 0, so it takes no room beside the box.
    const bool caption = !m_labelDisplay->text().isEmpty();
    m_labelDisplay->setVisible(caption);
    m_labelDisplay->setLayoutBoundsSize(caption ? m_labelDisplay->getPreferredBoundsWidth() : 0,
                                        m_labelDisplay->getPreferredBoundsHeight());
    m_labelDisplay->setLayoutBoundsPosition(BOX_SIZE + 4, top);
}

void LegendCheckBoxSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    // A state can be set before createChildren() has run; there are no layers, stops or check mark
    // to change then.
    if (!m_box)
        return;
    const bool down = isDown(newState);
    for (const auto& layer : m_pressed)
        layer->setVisible(down);
    // Both colour and alpha are written on every change, so leaving a down state brings back the
    // opaque original stops.
    for (int i = 0; i < STOPS; ++i) {
        const auto& stop = m_stops[static_cast<std::size_t>(i)];
        // The first two stops turn white; the last two keep their colours.
        stop->setColor(down && i < 2 ? 0xFFFFFFu : STOP_COLORS[i]);
        stop->setAlpha(down ? DOWN_ALPHAS[i] : 1);
    }
    // The suffix marks the selected half of the states, so the tick stays visible while a selected
    // box is pressed or disabled.
    m_check->setVisible(newState.endsWith(SELECTED));
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
}

} // namespace os::ui::olap::chart
