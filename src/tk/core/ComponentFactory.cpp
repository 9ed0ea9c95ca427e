/*
 * Turns a value into a component in two steps. make() tries it as a class, a class name, a
 * function and a factory, in that order, and otherwise takes it as the finished object. create()
 * then turns an rt::Error or a result of the wrong type into a warning and null.
 */
#include "tk/core/ComponentFactory.h"

#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/IFactory.h"
#include "rt/log/Log.h"

namespace tk {

namespace {
rt::Logger logger()
{
    return rt::Log::getLogger(QStringLiteral("tk.ComponentFactory"));
}

rt::ObjectPtr make(const rt::Value& source, const rt::ValueList& args, bool allowFunction)
{
    if (const auto cls = source.as<rt::Class>())
        return cls->newInstance();
    if (source.isString()) {
        if (const rt::Class* cls = rt::ClassRegistry::instance().find(source.stringValue()))
            return cls->newInstance();
        logger().warn(QStringLiteral("Class {0} is unknown."), source);
        return nullptr;
    }
    // The function's answer goes through make() once more with functions switched off, so a
    // function that returns a function is not called in turn.
    if (const auto function = source.as<rt::Function>(); function && allowFunction)
        return make((*function)(args), args, false);
    // A class factory (with its preset properties) makes the instance.
    if (auto* factory = dynamic_cast<rt::IFactory*>(source.objectPtr()))
        return factory->newInstance().toObject();
    return source.toObject();
}
} // namespace

UIComponentPtr ComponentFactory::create(const rt::Value& source, const rt::ValueList& args)
{
    // A null or undefined source gives null without a warning.
    if (source.isNullish())
        return nullptr;
    rt::ObjectPtr made;
    try {
        made = make(source, args, true);
    } catch (const rt::Error& e) {
        logger().warn(QStringLiteral("{0} could not be made: {1}"), source, e.toString());
        return nullptr;
    }
    auto component = std::dynamic_pointer_cast<UIComponent>(made);
    // A null result adds no second warning to that of an unknown class name.
    if (made && !component)
        logger().warn(QStringLiteral("{0} is no component."), source);
    return component;
}

} // namespace tk
