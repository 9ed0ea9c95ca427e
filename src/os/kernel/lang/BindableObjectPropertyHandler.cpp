/*
 * Puts the owner's include and exclude lists in front of the plain property handler. Reads,
 * writes, presence tests and deletes pass the visibility test before they reach the base class,
 * and enumeration builds its names from the same lists. The lists are fetched from the owner at
 * each use, so a change to them takes effect at once.
 */
#include "os/kernel/lang/BindableObjectPropertyHandler.h"

#include "os/kernel/util/ArrayUtils.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(BindableObjectPropertyHandler, "os.kernel.lang::BindableObjectPropertyHandler", b)
{
    b.base<ObjectPropertyHandler>();
}

BindableObjectPropertyHandler::BindableObjectPropertyHandler(const IProxyPtr& owner) : ObjectPropertyHandler(owner)
{
    // An owner that is not an IBindableObject gives null here, and then no name is filtered. The
    // cast is made here as well as in setOwner, since the base constructor cannot reach this
    // class's override.
    m_bindableObject = std::dynamic_pointer_cast<IBindableObject>(owner);
}

void BindableObjectPropertyHandler::setOwner(const IProxyPtr& owner)
{
    ObjectPropertyHandler::setOwner(owner);
    m_bindableObject = std::dynamic_pointer_cast<IBindableObject>(owner);
}

bool BindableObjectPropertyHandler::includeIn(const rt::Value& name) const
{
    const IBindableObjectPtr object = bindableObject();
    const rt::ArrayPtr include = object ? object->getIncludeProperties() : nullptr;
    // A missing or empty include list admits all names.
    return !include || include->isEmpty() || include->contains(name);
}

bool BindableObjectPropertyHandler::excludeFrom(const rt::Value& name) const
{
    const IBindableObjectPtr object = bindableObject();
    const rt::ArrayPtr exclude = object ? object->getExcludeProperties() : nullptr;
    return exclude && exclude->contains(name);
}

rt::ArrayPtr BindableObjectPropertyHandler::getPropertyNames()
{
    const IBindableObjectPtr object = bindableObject();
    const rt::ArrayPtr include = object ? object->getIncludeProperties() : nullptr;
    // The include list is copied because the removal below works in place and would otherwise edit
    // the owner's own array. With include a, b, c and exclude b, the answer is a, c. Included
    // names are listed even if the wrapped object lacks them.
    const rt::ArrayPtr names = include && !include->isEmpty() ? rt::Array::create(include->items())
                                                              : ObjectPropertyHandler::getPropertyNames();
    util::ArrayUtils::removeItems(names, object ? object->getExcludeProperties() : nullptr);
    return names;
}

bool BindableObjectPropertyHandler::hasProperty(const rt::Value& name)
{
    return isVisible(name) && ObjectPropertyHandler::hasProperty(name);
}

rt::Value BindableObjectPropertyHandler::getProperty(const rt::Value& name)
{
    // A hidden name reads as null, the same as a property whose value is null; hasProperty tells
    // whether it is visible and present.
    return isVisible(name) ? ObjectPropertyHandler::getProperty(name) : rt::Value::null();
}

void BindableObjectPropertyHandler::setProperty(const rt::Value& name, const rt::Value& value)
{
    // A write to a hidden name is dropped silently.
    if (isVisible(name))
        ObjectPropertyHandler::setProperty(name, value);
}

bool BindableObjectPropertyHandler::deleteProperty(const rt::Value& name)
{
    return isVisible(name) && ObjectPropertyHandler::deleteProperty(name);
}

} // namespace os::kernel::lang
