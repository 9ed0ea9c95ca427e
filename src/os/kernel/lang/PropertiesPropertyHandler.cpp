/*
 * Lets an object type decide which properties a list shows. Both overrides look for that type in
 * the owner's metadata on each call, so new metadata takes effect at once, and fall back to the
 * base handler when there is none. Reading, writing and deleting values stay with the base.
 */
#include "os/kernel/lang/PropertiesPropertyHandler.h"

#include "os/kernel/lang/IBindableObject.h"
#include "os/kernel/lang/IObjectType.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(PropertiesPropertyHandler, "os.kernel.lang::PropertiesPropertyHandler", b)
{
    b.base<BindableObjectPropertyHandler>().factory(
        [](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<PropertiesPropertyHandler>(); });
}

namespace {
// Null when the owner is gone, is no bindable object, or has metadata that is no object type.
IObjectTypePtr objectTypeOf(const IProxyPtr& owner)
{
    const auto bindable = std::dynamic_pointer_cast<IBindableObject>(owner);
    return bindable ? bindable->getMetadata().as<IObjectType>() : nullptr;
}
} // namespace

PropertiesPropertyHandler::PropertiesPropertyHandler(const IProxyPtr& owner) : BindableObjectPropertyHandler(owner) {}

rt::ArrayPtr PropertiesPropertyHandler::getPropertyNames()
{
    if (const IObjectTypePtr type = objectTypeOf(owner()))
        return rt::Array::fromStrings(type->getAttributeNames());
    return BindableObjectPropertyHandler::getPropertyNames();
}

bool PropertiesPropertyHandler::hasProperty(const rt::Value& name)
{
    // A declared attribute counts as present even if the object has no such property, and an
    // undeclared one as missing even if it has.
    if (const IObjectTypePtr type = objectTypeOf(owner()))
        return type->hasAttribute(name.toString());
    return BindableObjectPropertyHandler::hasProperty(name);
}

} // namespace os::kernel::lang
