/*
 * Makes objects from a configured type or, when there is none, from a table of classes chosen by
 * the first argument. create() picks the source, assigns the configured properties to the result
 * and then calls the handler. Table entries given as class names are resolved on first use and
 * replaced by the class.
 */
#include "os/kernel/lang/Factory.h"

#include "os/kernel/lang/ICloneable.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Factory, "os.kernel.lang::Factory", b)
{
    b.base<rt::ClassFactory>()
        .implements<IFactory>()
        .property("type", &Factory::type, &Factory::setType)
        .property("types", &Factory::types, &Factory::setTypes)
        .property("object", &Factory::object, &Factory::setObject)
        .property("handler", &Factory::handler, &Factory::setHandler)
        .type(QStringLiteral("Function"))
        .method("create", [](Factory& f, const rt::ValueList& args) { return f.create(args); })
        .method("newInstance", &Factory::newInstance)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Factory>(args.size() > 0 ? args[0] : rt::Value(), args.size() > 1 ? args[1] : rt::Value());
        });
}

Factory::Factory(const rt::Value& type, const rt::Value& object)
{
    setType(type);
    setObject(object);
}

IFactoryPtr Factory::asFactory(const rt::Value& factory)
{
    if (auto given = factory.as<IFactory>())
        return given;
    return rt::make<Factory>(factory);
}

void Factory::setType(const rt::Value& type)
{
    // Text must be tested first: it also counts as a simple value and would otherwise end up as
    // the table. An unknown class name raises before the assignment, so the former type is kept.
    if (type.isString()) {
        m_type = type.stringValue().isEmpty() ? rt::Value::null()
                                              : rt::ClassRegistry::instance().get(type.stringValue()).value();
    } else if (type.is<rt::Dictionary>() || util::ObjectUtils::isSimple(type)) {
        // create() prefers the type, so the table takes effect only while the type is null.
        m_types = type;
    } else {
        m_type = type;
    }
    if (const auto cls = m_type.as<rt::Class>())
        setGenerator(cls.get());
}

rt::Value Factory::create(const rt::ValueList& args)
{
    rt::Value result = rt::Value::null();
    rt::ValueList rest;
    // With a type, the handler gets all arguments; with the table, the first is used up as key.
    // For create("a", 5) the handler receives the result, "a" and 5 in the first case, the result
    // and 5 in the second.
    if (!m_type.isNullish()) {
        result = createFromType(args);
        rest = args;
    } else if (!m_types.isNullish() && !args.empty()) {
        if (const rt::Class* cls = classForKey(args.front()))
            result = util::ObjectUtils::newInstance(cls->value());
        rest.assign(args.begin() + 1, args.end());
    }
    // A false-like result, such as null for an unknown key or 0 from a function, is returned
    // without properties or handler.
    if (!result.toBoolean())
        return result;
    // Assigned before the handler runs, so the handler sees a configured object. What the handler
    // returns is ignored.
    assignProperties(result);
    if (const auto handler = m_handler.as<rt::Function>()) {
        rt::ValueList handlerArgs{result};
        handlerArgs.insert(handlerArgs.end(), rest.begin(), rest.end());
        handler->call(toValue(), handlerArgs);
    }
    return result;
}

rt::Value Factory::createFromType(const rt::ValueList& args) const
{
    if (const auto cls = m_type.as<rt::Class>())
        return cls->newInstance();
    // The order of the tests counts: a nested Factory is also a ClassFactory, so it is taken here
    // and called without arguments. Other IFactory objects receive them below.
    if (const auto classFactory = m_type.as<rt::ClassFactory>())
        return classFactory->newInstance();
    if (const auto factory = m_type.as<IFactory>())
        return factory->create(args);
    if (const auto cloneable = m_type.as<ICloneable>())
        return cloneable->clone();
    if (const auto function = m_type.as<rt::Function>())
        return function->call(m_object, args);
    return m_type;
}

const rt::Class* Factory::classForKey(const rt::Value& key)
{
    const rt::Value slot = key.isNullish() ? rt::Value(QStringLiteral("")) : key;
    const auto dictionary = m_types.as<rt::Dictionary>();
    // A dictionary is asked with the key itself, any other object with its text, so there the
    // number 5 finds the entry "5".
    const rt::Value entry = dictionary ? dictionary->get(slot) : m_types.get(slot.toString());
    if (entry.isString()) {
        const rt::Class& cls = rt::ClassRegistry::instance().get(entry.stringValue());
        // The class replaces its name in the table, so the next call with this key needs no
        // registry lookup.
        if (dictionary)
            dictionary->set(slot, cls.value());
        else
            m_types.set(slot.toString(), cls.value());
        return &cls;
    }
    const auto cls = entry.as<rt::Class>();
    return cls.get();
}

} // namespace os::kernel::lang
