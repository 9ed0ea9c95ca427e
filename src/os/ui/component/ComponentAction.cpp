/*
 * Runs a named server action by sending its uri, context and properties through a remote service
 * that is made on demand. What the action lacks it takes from its surroundings: id and type from
 * its interface, the data factory from the component behind it. The type is worked out at each
 * read and the factory is copied on attachment, whereas the id is stored once made. Attach the
 * interface before the id is first read.
 */
#include "os/ui/component/ComponentAction.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/ui/component/Component.h"
#include "os/ui/component/ComponentInterface.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::component {

RT_DEFINE_CLASS(ComponentAction, "os.ui.component::ComponentAction", b)
{
    b.base<action::ServiceAction>()
        .implements<IComponentAction>()
        .property("componentInterface", &ComponentAction::componentInterface, &ComponentAction::setComponentInterface)
        .property("pattern", &ComponentAction::pattern, &ComponentAction::setPattern)
        .property("componentService", &ComponentAction::componentService, &ComponentAction::setComponentService);
}

namespace {
const QString PATTERN = QStringLiteral("pattern");
} // namespace

ComponentAction::ComponentAction(const QString& name, const QString& uri, const rt::Value& context,
                                 const rt::Value& owner)
    : ServiceAction(name, uri, context, owner)
{
}

ComponentAction::~ComponentAction() = default;

void ComponentAction::setComponentInterface(const std::shared_ptr<ComponentInterface>& componentInterface)
{
    m_componentInterface = componentInterface;
    // With no interface, or one without a component, the data factory set earlier stays in place.
    if (const auto owner = componentInterface ? componentInterface->component() : nullptr)
        setDataFactory(rt::toValue(owner->actionDataFactory()));
}

QString ComponentAction::id() const
{
    const QString held = ServiceAction::id();
    if (!held.isEmpty())
        return held;
    const auto group = componentInterface();
    // In component "c1", interface "orders" and action "find" give "c1:orders.find". If the id is
    // read before an interface is set, plain "find" is stored and stays.
    const QString made = group ? group->id() + QLatin1Char('.') + name() : name();
    // Fixed at the first read: renaming the action later keeps its address.
    const_cast<ComponentAction*>(this)->setId(made);
    return made;
}

QString ComponentAction::type() const
{
    // Unlike the id, the fallback is not stored, so a later change of the interface's or
    // component's type shows here.
    const QString held = ServiceAction::type();
    if (!held.isEmpty())
        return held;
    const auto group = componentInterface();
    return group ? group->type() : QString();
}

void ComponentAction::setPattern(const QString& pattern)
{
    util::Changes::propertyChange(*this, m_pattern, pattern, PATTERN);
}

rpc::IServicePtr ComponentAction::componentService() const
{
    // Made here and not in the constructor, because the service is given this action as a shared
    // object. Setting a null service makes the next read build a new default one.
    if (!m_componentService)
        m_componentService = rt::make<rpc::Service>(COMPONENT_SERVICE, rt::toValue(self<ComponentAction>()));
    return m_componentService;
}

void ComponentAction::setComponentService(const rpc::IServicePtr& service)
{
    m_componentService = service;
}

rt::Value ComponentAction::createData()
{
    // The action's type, fallback included, is the factory's only argument; without a factory the
    // data is null.
    const kernel::lang::IFactoryPtr factory = dataFactory();
    return factory ? factory->create({rt::Value(type())}) : rt::Value::null();
}

rpc::IOperationPtr ComponentAction::invoke(const rt::Value& context, const rt::Value& properties)
{
    if (const rt::XmlPtr element = context.as<rt::Xml>()) {
        // Properties are turned to text in two steps: an XML-aware object first yields its XML,
        // then XML becomes a string. Other values, null included, go to the server as they are.
        rt::Value options = properties;
        if (const auto aware = properties.as<kernel::data::IXmlAware>())
            options = rt::Value(aware->getXML());
        if (const rt::XmlPtr xml = options.as<rt::Xml>())
            options = rt::Value(xml->toXMLString());
        return componentService()->invoke(INVOKE_ACTION_XML,
                                          {rt::Value(uri()), rt::Value(element->toXMLString()), options});
    }
    // For a context that is not XML, neither context nor properties are converted.
    return componentService()->invoke(INVOKE_ACTION, {rt::Value(uri()), context, properties});
}

void ComponentAction::marshal(const rt::XmlPtr& xml)
{
    // Called for its side effect: the id is made and stored before the base class writes the
    // element.
    id();
    ServiceAction::marshal(xml);
    if (xml && !m_pattern.isEmpty())
        xml->setAttribute(PATTERN, m_pattern);
}

void ComponentAction::unmarshal(const rt::XmlPtr& xml)
{
    ServiceAction::unmarshal(xml);
    // An empty pattern in the element leaves the present one alone and does not clear it.
    if (xml)
        if (const QString text = xml->attribute(PATTERN); !text.isEmpty())
            setPattern(text);
}

} // namespace os::ui::component
