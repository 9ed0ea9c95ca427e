/*
 * Supplies what sets a button apart from other items: the view to create, the metamodel and the
 * caption written in a build.
 */
#include "os/ui/control/ButtonController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/Button.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ButtonController, "os.ui.control::ButtonController", b)
{
    b.base<mvc::controller::ItemController>();
}

ButtonController::ButtonController(const rt::Value& view, const rt::Value& model)
{
    // Null arguments are not passed on, so a controller made without a view can still create one
    // later.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

ButtonController::~ButtonController() = default;

rt::Value ButtonController::createView()
{
    return rt::toValue(rt::make<Button>());
}

rt::Value ButtonController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("button"), QStringLiteral("按钮"));
}

void ButtonController::buildView(const rt::Value& children)
{
    ItemController::buildView(children);
    // Follows the base build; a view without a writable `label` is left alone.
    writeDeclared(view(), QStringLiteral("label"), rt::Value(label()));
}

} // namespace os::ui::control
