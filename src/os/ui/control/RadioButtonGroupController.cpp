/*
 * Ties a radio button group to a collection model. The collection handling is inherited as it is;
 * this class adds the view to make and the metamodel to use.
 */
#include "os/ui/control/RadioButtonGroupController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(RadioButtonGroupController, "os.ui.control::RadioButtonGroupController", b)
{
    b.base<mvc::controller::CollectionController>();
}

RadioButtonGroupController::RadioButtonGroupController(const rt::Value& view, const rt::Value& model)
{
    // The view goes in before the model, and a nullish argument leaves its setter uncalled.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

RadioButtonGroupController::~RadioButtonGroupController() = default;

rt::Value RadioButtonGroupController::createView()
{
    return rt::toValue(rt::make<RadioButtonGroup>());
}

rt::Value RadioButtonGroupController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("radioButtonGroup"), QStringLiteral("单选框"));
}

} // namespace os::ui::control
