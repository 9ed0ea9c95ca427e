/*
 * Holds the description of an action and carries it to and from XML. The setters report changes,
 * the single values through ChangeNotifier and the two lists by a comparison of their own, since a
 * list must first be turned into an array value for the event. marshal replaces the child elements
 * it owns, while unmarshal works through the setters, so reading XML raises change events too, and
 * whatever the element lacks keeps its present value.
 */
#include "os/kernel/action/ActionMetadata.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Parameter.h"
#include "os/kernel/lang/Return.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::action {

using event::ChangeNotifier;

namespace {

const QString RETURN = QStringLiteral("return");
const QString PARAMETERS = QStringLiteral("parameters");
const QString PARAMETER = QStringLiteral("parameter");
const QString EXCEPTIONS = QStringLiteral("exceptions");

rt::Value listValue(const QStringList& texts)
{
    return rt::Value(rt::Array::fromStrings(texts));
}

// Builds a new array on each call, so adding to an array read from the property does not change
// the metadata's own list.
rt::Value listValue(const QList<lang::IParameterPtr>& parameters)
{
    rt::ValueList items;
    for (const lang::IParameterPtr& parameter : parameters)
        items.push_back(rt::toValue(parameter));
    return rt::Value(rt::Array::create(std::move(items)));
}

} // namespace

// The two lists are registered with a getter alone: by name they can be read but not set.
RT_DEFINE_CLASS(ActionMetadata, "os.kernel.action::ActionMetadata", b)
{
    b.base<data::Metadata>()
        .implements<IActionMetadata>()
        .property("name", &ActionMetadata::name, &ActionMetadata::setName)
        .property("type", &ActionMetadata::type, &ActionMetadata::setType)
        .property("mode", &ActionMetadata::mode, &ActionMetadata::setMode)
        .property("result", &ActionMetadata::result, &ActionMetadata::setResult)
        .property("exceptions", [](const ActionMetadata& m) { return listValue(m.exceptions()); })
        .property("parameters", [](const ActionMetadata& m) { return listValue(m.parameters()); });
}

ActionMetadata::ActionMetadata() = default;
ActionMetadata::~ActionMetadata() = default;

QString ActionMetadata::classType() const
{
    return ACTION;
}

void ActionMetadata::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void ActionMetadata::setType(const QString& type)
{
    ChangeNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void ActionMetadata::setMode(const QString& mode)
{
    ChangeNotifier::propertyChange(*this, m_mode, mode, QStringLiteral("mode"));
}

std::shared_ptr<lang::IReturn> ActionMetadata::result() const
{
    // Callers can rely on a result that is not null. The new Return is kept, so changes made
    // through the returned pointer last, and making it raises no change event.
    if (!m_result)
        m_result = rt::make<lang::Return>();
    return m_result;
}

void ActionMetadata::setResult(const std::shared_ptr<lang::IReturn>& result)
{
    ChangeNotifier::propertyChange(*this, m_result, result, QStringLiteral("result"));
}

void ActionMetadata::setExceptions(const QStringList& exceptions)
{
    if (exceptions == m_exceptions)
        return;
    // The old array has to be built before the assignment, while the member still holds the old
    // names.
    const rt::Value oldValue = listValue(m_exceptions);
    m_exceptions = exceptions;
    // Without a listener, neither the second array nor the event is made.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        notifyPropertyChange(EXCEPTIONS, oldValue, listValue(m_exceptions));
}

void ActionMetadata::setParameters(const QList<lang::IParameterPtr>& parameters)
{
    // Pointers are compared in order, so a list of new parameters with the same content counts as
    // a change, and editing a parameter in place is not noticed here.
    if (parameters == m_parameters)
        return;
    const rt::Value oldValue = listValue(m_parameters);
    m_parameters = parameters;
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        notifyPropertyChange(PARAMETERS, oldValue, listValue(m_parameters));
}

void ActionMetadata::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    for (const auto& [attribute, value] :
         {std::pair{QStringLiteral("name"), m_name}, std::pair{QStringLiteral("type"), m_type},
          std::pair{QStringLiteral("mode"), m_mode}}) {
        if (!value.isEmpty())
            xml->setAttribute(attribute, value);
    }
    // The names A and B become "A,B". A name must not contain a comma, as unmarshal splits there.
    if (!m_exceptions.isEmpty())
        xml->setAttribute(EXCEPTIONS, m_exceptions.join(QLatin1Char(',')));
    // The old children go first, so that writing twice into the same element leaves one return and
    // one parameters child.
    xml->removeChildren(RETURN);
    // Uses the getter because the field may still be null.
    xml->appendChild(result()->getXML());
    xml->removeChildren(PARAMETERS);
    const rt::XmlPtr wrapper = rt::Xml::createElement(PARAMETERS);
    for (const lang::IParameterPtr& parameter : m_parameters) {
        // The list may hold null entries, which have no element to write.
        if (parameter)
            wrapper->appendChild(parameter->getXML());
    }
    xml->appendChild(wrapper);
}

void ActionMetadata::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    for (const auto& [attribute, setter] : {std::pair{QStringLiteral("name"), &ActionMetadata::setName},
                                            std::pair{QStringLiteral("type"), &ActionMetadata::setType},
                                            std::pair{QStringLiteral("mode"), &ActionMetadata::setMode}}) {
        const QString value = xml->attribute(attribute);
        if (!value.isEmpty())
            (this->*setter)(value);
    }
    const QString exceptions = xml->attribute(EXCEPTIONS);
    // An empty text must not be split: that would give a list with one empty name instead of no
    // names.
    if (!exceptions.isEmpty())
        setExceptions(exceptions.split(QLatin1Char(',')));
    if (const rt::XmlListPtr returns = xml->child(RETURN); returns->length() > 0) {
        // The Return is filled before it is set, so listeners see it complete. Only the first
        // return element is read.
        auto result = rt::make<lang::Return>();
        result->setXML(returns->items().front());
        setResult(result);
    }
    // A parameters element without children empties the list, while a missing one leaves the list
    // as it is.
    if (const rt::XmlListPtr wrappers = xml->child(PARAMETERS); wrappers->length() > 0) {
        QList<lang::IParameterPtr> parameters;
        const rt::XmlListPtr elements = wrappers->items().front()->child(PARAMETER);
        for (const rt::XmlPtr& element : elements->items()) {
            auto parameter = rt::make<lang::Parameter>();
            parameter->setXML(element);
            parameters.append(parameter);
        }
        // Set once as a whole, so listeners get one change and not one for each parameter.
        setParameters(parameters);
    }
}

} // namespace os::kernel::action
