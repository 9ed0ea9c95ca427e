/*
 * Turns a loosely typed value (a class, a class name, a function, a factory or a finished object)
 * into a component. create() handles a null spec and catches runtime errors, make() picks the way
 * by the kind of value, and the result is then cast to a component. Callers get either a component
 * or null, with a warning logged for most failures.
 */
#include "tk/ComponentFactory.h"

#include "rt/Class.h"
#include "rt/Function.h"
#include "rt/IFactory.h"
#include "rt/Log.h"

namespace tk {

namespace {
rt::Logger logger()
{
    return rt::Log::getLogger(QStringLiteral("tk.ComponentFactory"));
}

rt::ObjectPtr make(const rt::Value& spec, const rt::ValueList& args, bool allowFunction)
{
    if (const auto cls = spec.as<rt::Class>())
        return cls->newInstance();
    if (spec.isString()) {
        // A name works once its class is registered, so registerToolkitClasses() has to run before
        // toolkit names are used here.
        if (const rt::Class* cls = rt::ClassRegistry::instance().find(spec.stringValue()))
            return cls->newInstance();
        logger().warn(QStringLiteral("Class {0} is unknown."), spec);
        return nullptr;
    }
    // A function's result goes through make() again, so it may return a class, a name or a
    // factory. Passing false keeps functions that return functions from recursing without end.
    if (const auto function = spec.as<rt::Function>(); function && allowFunction)
        return make((*function)(args), args, false);
    // A class factory (with its preset properties) makes the instance.
    if (auto* factory = dynamic_cast<rt::IFactory*>(spec.objectPtr()))
        return factory->newInstance().toObject();
    return spec.toObject();
}
} // namespace

UIComponentPtr ComponentFactory::create(const rt::Value& spec, const rt::ValueList& args)
{
    if (spec.isNullish())
        return nullptr;
    rt::ObjectPtr made;
    try {
        made = make(spec, args, true);
    } catch (const rt::Error& e) {
        logger().warn(QStringLiteral("{0} could not be made: {1}"), spec, e.toString());
        return nullptr;
    }
    auto component = std::dynamic_pointer_cast<UIComponent>(made);
    // A null from make() adds no warning here; an unknown name, for one, has already been logged.
    if (made && !component)
        logger().warn(QStringLiteral("{0} is no component."), spec);
    return component;
}

} // namespace tk
