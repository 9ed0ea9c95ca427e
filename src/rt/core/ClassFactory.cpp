/*
 * Makes objects from a class chosen at run time and stamps a shared set of properties onto them.
 * newInstance() asks the generator for a bare object, then assignProperties() copies the entries
 * over by name. Both settings are read at call time, so changing them affects later instances, not
 * earlier ones.
 */
#include "rt/core/ClassFactory.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(ClassFactory, "rt.core::ClassFactory", b)
{
    b.base<Object>()
        .implements<IFactory>()
        .property("generator",
                  [](const ClassFactory& f) { return f.generator() ? f.generator()->value() : Value::null(); })
        .type(QStringLiteral("Class"))
        .property("properties", &ClassFactory::properties, &ClassFactory::setProperties)
        .factory([](const ValueList& args) -> ObjectPtr {
            const auto cls = args.empty() ? nullptr : args[0].as<Class>();
            return make<ClassFactory>(cls.get());
        });
}

ClassFactory::ClassFactory(const Class* generator) : m_generator(generator) {}

Value ClassFactory::newInstance()
{
    if (!m_generator)
        return Value::null();
    const Value instance(m_generator->newInstance());
    assignProperties(instance);
    return instance;
}

void ClassFactory::assignProperties(const Value& target) const
{
    // Null or a primitive means there is nothing to assign; the instance stays as the generator
    // made it.
    if (!m_properties.isObject())
        return;
    for (const QString& key : m_properties.objectPtr()->keys())
        target.set(key, m_properties.get(key));
}

} // namespace rt
