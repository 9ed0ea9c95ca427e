/*
 * Builds the parts of a vertical stepper and stacks them in a centred column. The constructor sets
 * the layout, and createChildren makes the parts and adds them. The parts carry the ids that
 * VerticalStepper defines, so the control and its skin agree on the names.
 */
#include "os/ui/control/stepper/VerticalStepperSkin.h"

#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/stepper/StepperButtonSkin.h"
#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::control::stepper {

RT_DEFINE_CLASS(VerticalStepperSkin, "os.ui.control.stepper::VerticalStepperSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
constexpr double GAP = 4;
} // namespace

VerticalStepperSkin::VerticalStepperSkin()
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(GAP);
    column->setHorizontalAlign(QStringLiteral("center"));
    setLayout(column);
}

VerticalStepperSkin::~VerticalStepperSkin() = default;

void VerticalStepperSkin::createChildren()
{
    tk::Skin::createChildren();
    const auto button = [](const QString& id, const QString& caption) {
        auto made = rt::make<tk::Button>();
        made->setId(id);
        made->setLabel(caption);
        // Set before the button is added to the skin, so the style is already there when the
        // button comes to need its own skin.
        made->setStyle(QStringLiteral("skinClass"), StepperButtonSkin::staticClass().value());
        made->setPercentWidth(100);
        return made;
    };
    m_upButton = button(VerticalStepper::UP_BUTTON, UP_CAPTION);
    m_label = rt::make<tk::Label>();
    m_label->setId(VerticalStepper::LABEL);
    m_label->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_label->setPercentWidth(100);
    m_downButton = button(VerticalStepper::DOWN_BUTTON, DOWN_CAPTION);
    // The column follows the order of these calls, from top to bottom; reordering them moves the
    // parts.
    addElement(m_upButton);
    addElement(m_label);
    addElement(m_downButton);
}

} // namespace os::ui::control::stepper
