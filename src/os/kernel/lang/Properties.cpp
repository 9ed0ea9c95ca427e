/*
 * Presents one object's properties as a list without storing any items. The handler's names give
 * the length and the order, and reading a position makes a new Property bound to the wrapped
 * object. Writes go the other way by name: the item's "name" selects the property, and any index
 * passed along is ignored. Names are fetched again for each access, so positions hold only until
 * the names change.
 */
#include "os/kernel/lang/Properties.h"

#include "os/kernel/lang/IAttribute.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/kernel/lang/PropertiesPropertyHandler.h"
#include "os/kernel/lang/Property.h"
#include "os/kernel/util/ArrayUtils.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(Properties, "os.kernel.lang::Properties", b)
{
    b.base<BindableObject>().implements<rt::IList>().dynamic().factory(
        [](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Properties>(); });
}

Properties::Properties(const rt::Value& object, const rt::Value& metadata, const rt::Value& include,
                       const rt::Value& exclude)
    : BindableObject(object, metadata)
{
    setIncludeProperties(include.as<rt::Array>());
    setExcludeProperties(exclude.as<rt::Array>());
}

Properties::~Properties() = default;

IPropertyHandlerPtr Properties::createPropertyHandler()
{
    return rt::make<PropertiesPropertyHandler>(proxy());
}

// The base's getPropertyHandler() is not const, hence the cast; it lets the const reads of the
// list share the handler that the writes use.
IPropertyHandlerPtr Properties::handler() const
{
    return const_cast<Properties*>(this)->getPropertyHandler();
}

rt::ArrayPtr Properties::names() const
{
    return handler()->getPropertyNames();
}

rt::Value Properties::getPropertyName(const rt::Value& item) const
{
    return item.isNullish() ? rt::Value::null() : item.get(QStringLiteral("name"));
}

void Properties::setPropertyName(const rt::Value& item, const rt::Value& name) const
{
    if (!item.isNullish())
        item.set(QStringLiteral("name"), name);
}

// Without an object type as metadata the type stays undefined, and the Property works out its type
// from its owner when asked.
rt::Value Properties::createProperty(const rt::Value& object, const QString& name) const
{
    rt::Value type;
    if (const auto objectType = getMetadata().as<IObjectType>())
        type = rt::toValue(objectType->getAttribute(name));
    return rt::Value(rt::make<Property>(object, name, type));
}

int Properties::length() const
{
    return static_cast<int>(names()->length());
}

// Two reads of the same index give two distinct Property objects; compare them with equals(), not
// by identity. The second argument is unused.
rt::Value Properties::getItemAt(int index, int) const
{
    return createProperty(const_cast<Properties*>(this)->getObject(), names()->at(index).toString());
}

// The search is by name alone, so an item need not come from this list; null or a nameless item
// gives -1.
int Properties::getItemIndex(const rt::Value& item) const
{
    const rt::Value name = getPropertyName(item);
    if (name.isNullish())
        return -1;
    return util::ArrayUtils::getItemIndex(names(), name);
}

// What is stored under the name is the item itself: the list's reads wrap
// whatever is stored in a new Property.
rt::Value Properties::put(const rt::Value& item)
{
    const rt::Value name = getPropertyName(item);
    if (!name.toBoolean())
        return rt::Value::null();
    const IPropertyHandlerPtr propertyHandler = handler();
    // Read before the write, which replaces it. The caller gets the plain stored value, not a
    // Property.
    const rt::Value old = propertyHandler->getProperty(name);
    propertyHandler->setProperty(name, item);
    return old;
}

// With the names a and b, setting an item named b at index 0 writes b and leaves a alone.
rt::Value Properties::setItemAt(const rt::Value& item, int)
{
    return put(item);
}

void Properties::addItem(const rt::Value& item)
{
    put(item);
}

void Properties::addItemAt(const rt::Value& item, int)
{
    put(item);
}

// Returns the plain value the property had, so it is read before the delete.
rt::Value Properties::removeItemAt(int index)
{
    const rt::Value name = names()->at(index);
    const IPropertyHandlerPtr propertyHandler = handler();
    const rt::Value value = propertyHandler->getProperty(name);
    propertyHandler->deleteProperty(name);
    return value;
}

void Properties::removeAll()
{
    // The names are taken once, before the first delete. Asked for again inside the loop, a, b, c
    // would have shrunk to b, c, index 1 would be c, and b would be left over.
    const rt::ArrayPtr all = names();
    const IPropertyHandlerPtr propertyHandler = handler();
    for (qsizetype i = 0; i < all->length(); ++i)
        propertyHandler->deleteProperty(all->at(i));
}

rt::ArrayPtr Properties::toArray() const
{
    const auto items = rt::Array::create();
    for (int i = 0, n = length(); i < n; ++i)
        items->push(getItemAt(i));
    return items;
}

// The text of the wrapped object, not of the list.
QString Properties::toString() const
{
    return const_cast<Properties*>(this)->getObject().toString();
}

} // namespace os::kernel::lang
