/*
 * Gives one shared access point for fetching objects by id and creating them by type name.
 * Creation tries the type manager first and turns to the context's object factory only when no
 * data type is made.
 */
#include "os/kernel/lang/ObjectManager.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(ObjectManager, "os.kernel.lang::ObjectManager", b)
{
    // Without a factory, reflective callers are given the static getInstance, which answers the
    // shared instance.
    b.base<rt::Object>().implements<IObjectManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(ObjectManager::getInstance()); });
}

std::shared_ptr<ObjectManager> ObjectManager::getInstance()
{
    static std::shared_ptr<ObjectManager> instance;
    if (!instance) {
        instance = rt::make<ObjectManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

IFactoryPtr ObjectManager::objectFactory()
{
    // An answer that is not an IFactory becomes null and is not kept, so the next call looks
    // again.
    if (!m_objectFactory)
        m_objectFactory = getObject(QStringLiteral("objectFactory")).as<IFactory>();
    return m_objectFactory;
}

rt::Value ObjectManager::getObject(const QString& id, const rt::ValueList& args)
{
    // The context is read on each call, so a replaced one takes effect at once.
    const auto context = core::Core::applicationContext();
    if (!context)
        throw rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009);
    return context->getObject(id, args);
}

rt::Value ObjectManager::createObject(const QString& type, const rt::Value& data)
{
    // The data is passed as one argument even when the caller gave none.
    if (const ITypePtr dataType = TypeManager::getInstance()->createDataType(type))
        return dataType->createObject({data});
    const IFactoryPtr factory = objectFactory();
    return factory ? factory->create({type}) : rt::Value::null();
}

} // namespace os::kernel::lang
