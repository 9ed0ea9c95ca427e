/*
 * Forms the middle level between a component and its actions. Looking up, it borrows the
 * component's type and puts the component's id before its own name; looking down, it makes actions
 * already tied to itself. Both fallbacks are worked out at each read, so they follow the component
 * for as long as it lives. The link up is weak, so each use has to cope with a component that is
 * gone.
 */
#include "os/ui/component/ComponentInterface.h"

#include "os/kernel/util/XmlUtils.h"
#include "os/ui/component/Component.h"
#include "os/ui/component/ComponentAction.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::component {

using util::Changes;

RT_DEFINE_CLASS(ComponentInterface, "os.ui.component::ComponentInterface", b)
{
    b.base<kernel::lang::HierarchicalObject>()
        .implements<IComponentInterface>()
        .property("component", &ComponentInterface::component, &ComponentInterface::setComponent)
        .property("name", &ComponentInterface::name, &ComponentInterface::setName)
        .property("label", &ComponentInterface::label, &ComponentInterface::setLabel)
        .property("type", &ComponentInterface::type, &ComponentInterface::setType)
        .property("id", &ComponentInterface::id)
        .property("isNew", &ComponentInterface::isNew, &ComponentInterface::setIsNew)
        .property("isUpdate", &ComponentInterface::isUpdate, &ComponentInterface::setIsUpdate)
        .property("actions", &ComponentInterface::actions, &ComponentInterface::setActions);
}

namespace {
const QString NAME = QStringLiteral("name");
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
} // namespace

ComponentInterface::ComponentInterface()
{
    // Names the element that wraps the children, and the next line the element of each child.
    setChildrenClassification(QStringLiteral("actions"));
    setChildClassification(kernel::action::Action::ACTION);
}

ComponentInterface::~ComponentInterface() = default;

void ComponentInterface::setComponent(const std::shared_ptr<Component>& component)
{
    m_component = component;
}

void ComponentInterface::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, NAME);
}

void ComponentInterface::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

QString ComponentInterface::type() const
{
    if (!m_type.isEmpty())
        return m_type;
    // Holding the locked pointer keeps the component alive while its type is read.
    const auto owner = component();
    return owner ? owner->type() : QString();
}

void ComponentInterface::setType(const QString& type)
{
    // Setting an empty type brings the component's type back into force.
    Changes::propertyChange(*this, m_type, type, TYPE);
}

QString ComponentInterface::id() const
{
    const auto owner = component();
    // Component "c1" and name "orders" give "c1:orders". Nothing is stored, so renaming changes
    // the id at once, though actions that have already fixed their own id keep the old prefix.
    return owner ? owner->id() + QLatin1Char(':') + m_name : m_name;
}

rt::Value ComponentInterface::createChild(const rt::Value&)
{
    const auto made = rt::make<ComponentAction>();
    // Attaching the action also passes it the component's data factory, so this interface must
    // know its component before it makes children.
    made->setComponentInterface(self<ComponentInterface>());
    return rt::toValue(made);
}

void ComponentInterface::marshal(const rt::XmlPtr& xml)
{
    if (xml) {
        // The fallbacks are written out: an interface without a type in a component of type "sql"
        // is saved as "sql". After reading it back, it keeps that type even if the component's
        // changes.
        kernel::util::XmlUtils::setAttributes(xml, {{NAME, m_name}, {LABEL, label()}, {TYPE, type()}});
    }
    HierarchicalObject::marshal(xml);
}

void ComponentInterface::unmarshal(const rt::XmlPtr& xml)
{
    // The attributes come before the children, because an action's id is built from this name and
    // is fixed when first read.
    if (xml) {
        kernel::util::XmlUtils::readAttributes(xml, *this,
                                               {{NAME, &ComponentInterface::setName},
                                                {LABEL, &ComponentInterface::setLabel},
                                                {TYPE, &ComponentInterface::setType}});
    }
    HierarchicalObject::unmarshal(xml);
}

} // namespace os::ui::component
