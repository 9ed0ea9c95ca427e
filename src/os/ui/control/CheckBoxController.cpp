/*
 * Controls a check box through the button controller's behaviour, adding its own view, its own
 * metamodel and a handler that carries Boolean data over to the tick. The constructor sets the
 * view before the model and leaves out whichever is nullish.
 */
#include "os/ui/control/CheckBoxController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/CheckBox.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CheckBoxController, "os.ui.control::CheckBoxController", b)
{
    b.base<ButtonController>();
}

CheckBoxController::CheckBoxController(const rt::Value& view, const rt::Value& model)
{
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

CheckBoxController::~CheckBoxController() = default;

rt::Value CheckBoxController::createView()
{
    return rt::toValue(rt::make<CheckBox>());
}

rt::Value CheckBoxController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("checkBox"), QStringLiteral("复选框"));
}

void CheckBoxController::dataChange(const rt::EventPtr& event)
{
    ButtonController::dataChange(event);
    // The type is tested, not the truthiness: false clears the box, while null, a number or the
    // text "true" leaves `selected` unwritten.
    if (const rt::Value data = this->data(); data.isBoolean())
        writeDeclared(view(), QStringLiteral("selected"), data);
}

} // namespace os::ui::control
