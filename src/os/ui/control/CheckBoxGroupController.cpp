/*
 * Supplies the collection controller with what is particular to check-box groups: a CheckBoxGroup
 * as the view it creates and a metamodel of its own. A view or model given to the constructor is
 * set at once, the view first; a nullish one is skipped.
 */
#include "os/ui/control/CheckBoxGroupController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CheckBoxGroupController, "os.ui.control::CheckBoxGroupController", b)
{
    b.base<mvc::controller::CollectionController>();
}

CheckBoxGroupController::CheckBoxGroupController(const rt::Value& view, const rt::Value& model)
{
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

CheckBoxGroupController::~CheckBoxGroupController() = default;

rt::Value CheckBoxGroupController::createView()
{
    return rt::toValue(rt::make<CheckBoxGroup>());
}

rt::Value CheckBoxGroupController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("checkBoxGroup"), QStringLiteral("多选框"));
}

} // namespace os::ui::control
