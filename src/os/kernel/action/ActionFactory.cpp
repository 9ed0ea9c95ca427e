/*
 * Makes actions from a type text or an XML element, with each way in ending in createAction.
 * create picks the way by its first argument, and createActionXML takes the type from the element
 * and hands it the XML once the action exists. createAction makes a plain Action itself or asks
 * the base factory with the type as key, then sets name and owner.
 */
#include "os/kernel/action/ActionFactory.h"

#include "os/kernel/action/Action.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/xml/Xml.h"

namespace os::kernel::action {

RT_DEFINE_CLASS(ActionFactory, "os.kernel.action::ActionFactory", b)
{
    b.base<lang::Factory>()
        // Missing context and properties are null, not undefined.
        .method("createAction",
                [](ActionFactory& f, const rt::ValueList& a) {
                    return rt::toValue(f.createAction(rt::textArgument(a, 0), rt::argumentOr(a, 1, rt::Value::null()),
                                                      rt::argumentOr(a, 2, rt::Value::null())));
                })
        .method("createActionXML", [](ActionFactory& f, const rt::ValueList& a) {
            return rt::toValue(
                f.createActionXML(rt::argumentOr(a, 0).as<rt::Xml>(), rt::argumentOr(a, 1, rt::Value::null())));
        });
}

ActionFactory::ActionFactory() = default;
ActionFactory::~ActionFactory() = default;

IActionPtr ActionFactory::createAction(const QString& type, const rt::Value& name, const rt::Value& owner)
{
    // The base's create must be named in full: the override below sends a text back to
    // createAction, so an unqualified call would never end.
    const IActionPtr action =
        type.isEmpty() ? rt::make<Action>() : lang::Factory::create({rt::Value(type)}).as<IAction>();
    if (!action)
        return nullptr;
    if (name.isString())
        action->setName(name.stringValue());
    action->setOwner(owner);
    return action;
}

IActionPtr ActionFactory::createActionXML(const rt::XmlPtr& element, const rt::Value& owner)
{
    // A null element counts as one without a type and gives a plain Action with the owner set.
    const QString type = element ? element->attribute(QStringLiteral("type")) : QString();
    const IActionPtr action = createAction(type, rt::Value::null(), owner);
    if (action && element)
        action->setXML(element);
    return action;
}

rt::Value ActionFactory::create(const rt::ValueList& args)
{
    const rt::Value first = args.empty() ? rt::Value() : args.front();
    if (first.isString())
        return rt::toValue(createAction(first.stringValue()));
    if (const auto element = first.as<rt::Xml>(); element && element->isElement())
        return rt::toValue(createActionXML(element));
    return rt::Value::null();
}

} // namespace os::kernel::action
