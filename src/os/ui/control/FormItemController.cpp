/*
 * Keeps the editor inside a form row in step with the row's data. An update pass runs the base
 * update, has createView pick and make an editor, swaps it for the previous one and then passes
 * the property's value to it.
 */
#include "os/ui/control/FormItemController.h"

#include "os/kernel/lang/IProperty.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(FormItemController, "os.ui.control::FormItemController", b)
{
    b.base<mvc::controller::ItemController>();
}

FormItemController::FormItemController(const rt::Value& view, const rt::Value& model)
{
    // Null arguments are skipped, so a row can pass itself as the view and leave the model for
    // later.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

FormItemController::~FormItemController() = default;

rt::Value FormItemController::createView()
{
    QString className = classifier();
    if (className.isEmpty())
        if (const auto property = data().as<kernel::lang::IProperty>())
            className = mvc::ItemFactory::getItemClass(property->type());
    // With neither a classifier nor a class for the property's type, the base controller decides
    // what is made.
    if (className.isEmpty())
        return ItemController::createView();
    const auto factory = Surface::viewManager()->itemFactory();
    return factory ? rt::toValue(factory->createItem(className)) : rt::Value::null();
}

void FormItemController::updateView(const rt::Value& argument)
{
    ItemController::updateView(argument);
    const rt::Value editor = createView();
    // Leaving before the removal below means the row keeps its previous editor when no new one is
    // made.
    if (editor.isNullish())
        return;
    const auto viewManager = Surface::viewManager();
    const rt::Value formItem = view();
    if (const rt::Value previous = m_editor.get(); !previous.isNullish())
        viewManager->removeChild(formItem, previous);
    viewManager->addChild(formItem, editor);
    // Held weakly, so after this method the editor lives on only while something else, such as the
    // row, owns it.
    m_editor = editor;
    const auto display = editor.as<mvc::view::IDisplay>();
    const auto property = data().as<kernel::lang::IProperty>();
    if (display && property)
        display->controller()->setData(property->value());
}

} // namespace os::ui::control
