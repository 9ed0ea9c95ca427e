/*
 * Builds a numeric stepper's row from a text field and two fixed-width buttons, and dims the whole
 * row while it is disabled. createChildren makes the parts and keeps them in members that the
 * class registration exposes as properties, so the getters answer null until it has run.
 */
#include "tk/skins/NumericStepperSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/states/State.h"

namespace tk {

RT_DEFINE_CLASS(NumericStepperSkin, "tk.skins::NumericStepperSkin", b)
{
    b.base<Skin>()
        .property("textDisplay", &NumericStepperSkin::textDisplay)
        .property("incrementButton", &NumericStepperSkin::incrementButton)
        .property("decrementButton", &NumericStepperSkin::decrementButton);
}

namespace {
// The width is fixed and the height a percentage, so a button follows the row's height and the
// text field takes the width left over.
std::shared_ptr<Button> stepButton(const QString& id, const QString& label)
{
    auto button = rt::make<Button>();
    button->setId(id);
    button->setLabel(label);
    button->setWidth(NumericStepperSkin::BUTTON_WIDTH);
    button->setPercentHeight(100);
    return button;
}
} // namespace

NumericStepperSkin::NumericStepperSkin()
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled"))});
}

NumericStepperSkin::~NumericStepperSkin() = default;

void NumericStepperSkin::createChildren()
{
    Skin::createChildren();
    auto layout = rt::make<HorizontalLayout>();
    layout->setGap(2);
    layout->setVerticalAlign(QStringLiteral("middle"));
    setLayout(layout);
    m_textDisplay = rt::make<TextInput>();
    // The ids matter: Skin::findPart falls back on them when a host looks for its parts by name.
    m_textDisplay->setId(QStringLiteral("textDisplay"));
    m_textDisplay->setPercentWidth(100);
    // At this minimum the row comes to 48 + 2 + 32 + 2 + 32 = 116.
    m_textDisplay->setMinWidth(48);
    addElement(m_textDisplay);
    m_decrementButton = stepButton(QStringLiteral("decrementButton"), QStringLiteral("−"));
    addElement(m_decrementButton);
    m_incrementButton = stepButton(QStringLiteral("incrementButton"), QStringLiteral("+"));
    addElement(m_incrementButton);
}

void NumericStepperSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
