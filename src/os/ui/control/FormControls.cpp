/*
 * Builds the inputs and buttons of the framework's forms, setting id, text and relative width
 * before the caller adds them to a row.
 */
#include "os/ui/control/FormControls.h"

#include "os/ui/control/Button.h"
#include "rt/core/Object.h"
#include "tk/controls/TextInput.h"

namespace os::ui::control {

std::shared_ptr<tk::TextInput> formInput(const QString& id, const QString& prompt)
{
    auto field = rt::make<tk::TextInput>();
    field->setId(id);
    if (!prompt.isEmpty())
        field->setPrompt(prompt);
    field->setPercentWidth(100);
    return field;
}

// The width is a percentage of the parent, so two buttons given 50 each can share one row.
std::shared_ptr<Button> formButton(const QString& id, const QString& label, double percentWidth)
{
    auto control = rt::make<Button>();
    control->setId(id);
    control->setLabel(label);
    control->setPercentWidth(percentWidth);
    return control;
}

} // namespace os::ui::control
