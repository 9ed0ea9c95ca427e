/*
 * Joins a radio button to the item controller's model handling: it can take an existing view or
 * make a RadioButton itself, and it supplies the metamodel that names the control. A build runs
 * the inherited steps before the caption is written.
 */
#include "os/ui/control/RadioButtonController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/RadioButton.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(RadioButtonController, "os.ui.control::RadioButtonController", b)
{
    b.base<mvc::controller::ItemController>();
}

RadioButtonController::RadioButtonController(const rt::Value& view, const rt::Value& model)
{
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

RadioButtonController::~RadioButtonController() = default;

rt::Value RadioButtonController::createView()
{
    return rt::toValue(rt::make<RadioButton>());
}

rt::Value RadioButtonController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("radioButton"), QStringLiteral("单选框"));
}

void RadioButtonController::buildView(const rt::Value& children)
{
    ItemController::buildView(children);
    // Written after the inherited build, so the controller's label replaces a caption set during
    // it.
    writeDeclared(view(), QStringLiteral("label"), rt::Value(label()));
}

} // namespace os::ui::control
