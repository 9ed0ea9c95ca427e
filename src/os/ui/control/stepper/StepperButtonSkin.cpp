/*
 * Paints a button body as a vertical gradient and repaints it when the skin state changes.
 * createChildren paints the first, unpressed look, and stateChanged picks the stops for each later
 * state; both go through paintBody, which replaces the whole fill. measure only raises the base
 * skin's result to the minimum size.
 */
#include "os/ui/control/stepper/StepperButtonSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/primitives/Rect.h"

#include <algorithm>

namespace os::ui::control::stepper {

RT_DEFINE_CLASS(StepperButtonSkin, "os.ui.control.stepper::StepperButtonSkin", b)
{
    b.base<tk::ButtonSkin>();
}

namespace {
// Both tables need four colours, since paintBody reads indexes 0 to 3 of either one.
constexpr std::uint32_t UP_STOPS[] = {0xFDFDFD, 0xEEEEEE, 0xE2E2E2, 0xD2D2D2};
constexpr std::uint32_t DOWN_STOPS[] = {0xB8B8B8, 0xC6C6C6, 0xD0D0D0, 0xDADADA};
} // namespace

StepperButtonSkin::StepperButtonSkin() = default;
StepperButtonSkin::~StepperButtonSkin() = default;

void StepperButtonSkin::createChildren()
{
    // The base goes first because paintBody needs a background and does nothing without one.
    tk::ButtonSkin::createChildren();
    paintBody(false);
}

void StepperButtonSkin::paintBody(bool down)
{
    if (!background())
        return;
    const auto& stops = down ? DOWN_STOPS : UP_STOPS;
    std::vector<tk::GradientEntryPtr> entries;
    // The middle stops lie close together, so the shade turns quickly around half height and
    // slowly towards the edges.
    const double ratios[] = {0, 0.45, 0.55, 1};
    for (int i = 0; i < 4; ++i)
        entries.push_back(rt::make<tk::GradientEntry>(stops[i], ratios[i]));
    auto gradient = rt::make<tk::LinearGradient>();
    // A quarter turn makes the stops run from top to bottom instead of left to right.
    gradient->setRotation(90);
    gradient->setEntries(std::move(entries));
    background()->setFill(gradient);
}

void StepperButtonSkin::measure()
{
    tk::ButtonSkin::measure();
    // A base width of 14 becomes 21, while 60 stays 60.
    setMeasuredWidth(std::max(measuredWidth(), MIN_SIZE));
    setMeasuredHeight(std::max(measuredHeight(), MIN_SIZE));
    setMeasuredMinWidth(MIN_SIZE);
    setMeasuredMinHeight(MIN_SIZE);
}

void StepperButtonSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ButtonSkin::stateChanged(oldState, newState, recursive);
    // Any state but "down" gets the unpressed stops, so leaving "down" restores them.
    paintBody(newState == QStringLiteral("down"));
}

} // namespace os::ui::control::stepper
