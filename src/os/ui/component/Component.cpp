/*
 * Describes a connector as the root of a tree: it makes interfaces, which in turn make actions.
 * Its factory travels down that tree as children are made, while its type is looked up from below
 * on demand. Set the factory before the interfaces are read, because an action takes it over when
 * it is attached to its interface.
 */
#include "os/ui/component/Component.h"

#include "os/kernel/lang/Factory.h"
#include "os/kernel/util/XmlUtils.h"
#include "os/ui/component/ComponentInterface.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::component {

using util::Changes;

RT_DEFINE_CLASS(Component, "os.ui.component::Component", b)
{
    b.base<category::ClassifiableCategorizable>()
        .implements<IComponent>()
        .property("label", &Component::label, &Component::setLabel)
        .property("type", &Component::type, &Component::setType)
        .property("adapter", &Component::adapter, &Component::setAdapter)
        .property("actionDataFactory", &Component::actionDataFactory,
                  [](Component& c, const rt::Value& v) { c.setActionDataFactory(v); })
        .property("interfaces", &Component::interfaces, &Component::setInterfaces);
}

namespace {
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
const QString ADAPTER = QStringLiteral("adapter");
} // namespace

Component::Component()
{
    setChildrenClassification(QStringLiteral("interfaces"));
    setChildClassification(ComponentInterface::INTERFACE);
}

Component::~Component() = default;

void Component::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Component::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void Component::setAdapter(const QString& adapter)
{
    Changes::propertyChange(*this, m_adapter, adapter, ADAPTER);
}

void Component::setActionDataFactory(const rt::Value& factory)
{
    // Only stores the factory: actions that already exist keep the one they were given.
    m_actionDataFactory = kernel::lang::Factory::asFactory(factory);
}

rt::Value Component::createChild(const rt::Value&)
{
    const auto made = rt::make<ComponentInterface>();
    made->setComponent(self<Component>());
    return rt::toValue(made);
}

void Component::marshal(const rt::XmlPtr& xml)
{
    // The base class runs before the null check, so it is called for a null element too.
    ClassifiableCategorizable::marshal(xml);
    if (!xml)
        return;
    // label() is written, not the field: a component named "crm" with no label gets the label
    // "crm". Once read back that is a label of its own, and it no longer follows a change of name.
    kernel::util::XmlUtils::setAttributes(xml, {{LABEL, label()}, {TYPE, m_type}, {ADAPTER, m_adapter}});
}

void Component::unmarshal(const rt::XmlPtr& xml)
{
    // The interfaces may be read here before the component's type is known. That does no harm, as
    // an interface without a type asks its component each time.
    ClassifiableCategorizable::unmarshal(xml);
    if (!xml)
        return;
    kernel::util::XmlUtils::readAttributes(
        xml, *this, {{LABEL, &Component::setLabel}, {TYPE, &Component::setType}, {ADAPTER, &Component::setAdapter}});
}

} // namespace os::ui::component
