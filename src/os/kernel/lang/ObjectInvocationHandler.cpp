/*
 * Forwards calls made by name to the object that a bindable proxy wraps. The owner is looked up
 * and cast to IBindable on each access, so a newly wrapped object is used at once. When the owner
 * is gone or not bindable, delegate() answers null and setDelegate() does nothing.
 */
#include "os/kernel/lang/ObjectInvocationHandler.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(ObjectInvocationHandler, "os.kernel.lang::ObjectInvocationHandler", b)
{
    b.base<rt::Object>()
        .implements<IInvocationHandler>()
        .property("owner", &ObjectInvocationHandler::owner, &ObjectInvocationHandler::setOwner)
        .property("delegate", &ObjectInvocationHandler::delegate, &ObjectInvocationHandler::setDelegate);
}

ObjectInvocationHandler::ObjectInvocationHandler(const IProxyPtr& owner) : m_owner(owner) {}

rt::Value ObjectInvocationHandler::delegate() const
{
    const auto bindable = std::dynamic_pointer_cast<IBindable>(m_owner.lock());
    return bindable ? bindable->getObject() : rt::Value::null();
}

void ObjectInvocationHandler::setDelegate(const rt::Value& object)
{
    if (const auto bindable = std::dynamic_pointer_cast<IBindable>(m_owner.lock()))
        bindable->setObject(object);
}

rt::Value ObjectInvocationHandler::callProperty(const rt::Value& name, const rt::ValueList& args)
{
    const QString key = name.toString();
    // Held in a local so that the function and its receiver come from the same object.
    const rt::Value object = delegate();
    // The cast gives null for a missing member and for one that is not a function, so both raise
    // the same error.
    const auto function = object.get(key).as<rt::Function>();
    if (!function)
        throw rt::TypeError(QStringLiteral("%1 is not a function.").arg(key), 1006);
    return function->call(object, args);
}

} // namespace os::kernel::lang
