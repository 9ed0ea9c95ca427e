/*
 * Keeps the toolkit's state and the controller's state in step for text controls, check boxes and
 * radio buttons. writeEditable and writeTicked first compare with the present value, then store in
 * both places and announce the change last, so listeners find both sides updated. addTextRows
 * enters `editable` in the forwarding table, whose row leads to readEditable and writeEditable.
 */
#include "os/ui/control/BoundControls.h"

#include "os/ui/control/ChoiceGroup.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/view/BoundForwarding.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/events/ComponentEvent.h"
#include "tk/lists/List.h"

namespace os::ui::control {

using mvc::view::ForwardedProperty;
using mvc::view::Forwarding;
using mvc::view::ForwardingTable;

rt::Value controlMetamodel(const QString& type, const QString& label)
{
    auto metamodel = rt::make<mvc::model::ItemMetamodel>();
    metamodel->setType(type);
    if (!label.isEmpty())
        metamodel->setLabel(label);
    return rt::toValue(metamodel);
}

void writeDeclared(const rt::Value& view, const QString& property, const rt::Value& value)
{
    rt::Object* object = view.objectPtr();
    if (!object)
        return;
    // A read-only property is skipped just like an undeclared one, so callers need not know the
    // view's class.
    if (const rt::PropertyInfo* info = object->getClass().findProperty(property); info && info->writable())
        info->setter(*object, value);
}

namespace {
const QString EDITABLE = QStringLiteral("editable");

// The toolkit field's own editable flag; null for a control without one.
std::optional<bool> toolkitEditable(const Forwarding& component)
{
    // The qualified call bypasses virtual dispatch: an override that itself reads through the
    // forwarding row could otherwise call back into this function without end.
    if (const auto* input = dynamic_cast<const tk::TextInput*>(&component))
        return input->tk::TextInput::editable();
    if (const auto* area = dynamic_cast<const tk::TextArea*>(&component))
        return area->tk::TextArea::editable();
    return std::nullopt;
}

// A control without a toolkit flag counts as false there, so the controller alone decides. With
// the toolkit's flag false and the controller's true, the result is true.
rt::Value readEditable(const Forwarding& component)
{
    const auto controller = component.forwardingController();
    const bool own = controller && controller->editable();
    return rt::Value(own || toolkitEditable(component).value_or(false));
}

void writeEditable(Forwarding& component, const rt::Value& value)
{
    const rt::Value old = readEditable(component);
    if (rt::PropertyNotifier::same(old, value, rt::PropertyNotifier::Equality::Strict))
        return;
    const bool editable = value.toBoolean();
    if (auto* input = dynamic_cast<tk::TextInput*>(&component))
        input->tk::TextInput::setEditable(editable);
    else if (auto* area = dynamic_cast<tk::TextArea*>(&component))
        area->tk::TextArea::setEditable(editable);
    // Both flags must be written: after a write of false, one flag left true would still make the
    // OR read true.
    if (const auto controller = component.forwardingController())
        controller->setEditable(editable);
    component.forwardingComponent().dispatchPropertyChange(EDITABLE, old, value);
}
} // namespace

void addTextRows()
{
    // The static local runs its initialiser once, on the first call; later calls add no second
    // row.
    static const bool added = [] {
        ForwardedProperty row;
        row.name = EDITABLE;
        row.on = mvc::view::carriers::T;
        row.type = QStringLiteral("Boolean");
        row.read = readEditable;
        row.write = writeEditable;
        ForwardingTable::instance().add(std::move(row));
        return true;
    }();
    (void)added;
}

// The bound control must have a controller with a renderer adapter, as both are used unchecked.
void writeTicked(tk::CheckBox& box, mvc::view::BoundForwarding& bound, bool selected, ChoiceGroup* group,
                 const std::function<void()>& storeToolkit)
{
    // Read before storeToolkit runs, because the closing "propertyChange" needs the value from
    // before the write.
    const bool old = bound.selected();
    if (old == selected)
        return;
    storeToolkit();
    bound.controller()->rendererAdapter()->setSelected(selected);
    box.dispatchIfListened(tk::ComponentEvent::VALUE_COMMIT);
    box.invalidateSkinState();
    if (group)
        group->rowTicked(box, bound.data(), selected);
    box.dispatchPropertyChange(QStringLiteral("selected"), rt::Value(old), rt::Value(selected));
}

void writeRowData(tk::Button& button, mvc::view::BoundForwarding& bound, const rt::Value& data)
{
    const auto controller = bound.controller();
    // Unlike the ticked state, the data raises no event from here; the test only spares the
    // controller and the caption a needless write.
    if (controller->data().strictEquals(data))
        return;
    controller->setData(data);
    // Null data is stored but leaves the last caption standing.
    if (data.isNullish())
        return;
    if (data.isString()) {
        button.setLabel(data.toString());
        return;
    }
    if (const auto* list = dynamic_cast<const tk::List*>(button.owner())) {
        // With a labelField of "name", the object's "name" becomes the caption. A missing or null
        // field gives an empty caption, so a reused row does not keep the text of its former item.
        const QString field = list->labelField().isEmpty() ? QStringLiteral("label") : list->labelField();
        if (const rt::Object* object = data.objectPtr()) {
            const rt::Value caption = object->readProperty(field);
            button.setLabel(caption.isNullish() ? QString() : caption.toString());
        }
    }
}

} // namespace os::ui::control
