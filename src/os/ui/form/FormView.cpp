#include "os/ui/form/FormView.h"

#include "os/ui/form/FormController.h"
#include "os/ui/form/FormItemRenderer.h"
#include "rt/core/Class.h"

namespace os::ui::form {

RT_DEFINE_CLASS(FormView, "os.ui.form::FormView", b)
{
    b.base<mvc::view::CollectionList>()
        .property("formController", &FormView::formController, &FormView::setFormController)
        .property("formItems", &FormView::formItems, &FormView::setFormItems);
}

FormView::FormView()
{
    setItemRenderer(FormItemRenderer::staticClass().value());
}

FormView::~FormView() = default;

mvc::controller::IControllerPtr FormView::createController()
{
    // Configurable from the start, so its configure step runs at every view
    // update. Set here rather than in the constructor: a controller read there
    // would be made before the view can be handed to it.
    const auto made = rt::make<FormController>(toValue());
    made->setConfigurable(true);
    return made;
}

std::shared_ptr<FormController> FormView::formController() const
{
    return std::dynamic_pointer_cast<FormController>(controller());
}

void FormView::setFormController(const std::shared_ptr<FormController>& controller)
{
    const rt::Value old = rt::toValue(formController());
    setController(controller);
    dispatchPropertyChange(QStringLiteral("formController"), old, rt::toValue(controller));
}

rt::ArrayPtr FormView::formItems() const
{
    const auto owner = formController();
    return owner ? owner->formItems() : nullptr;
}

void FormView::setFormItems(const rt::ArrayPtr& items)
{
    if (const auto owner = formController())
        owner->setFormItems(items);
}

} // namespace os::ui::form
