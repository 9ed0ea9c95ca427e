/*
 * Keeps an ordered attribute list and looks entries up by a linear search on their names, so the
 * first match wins. Lookup, adding and removal by name go through indexOf(), while setAttribute()
 * walks the list itself because it also tests for identity. Reading from XML empties the list and
 * rebuilds it through createAttribute() and addAttribute(), so loaded attributes follow the same
 * replace-by-name rule as added ones. The list itself is handed out by attributes(), so the loops
 * here allow for entries that are no attribute.
 */
#include "os/kernel/lang/ObjectType.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Attribute.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/Properties.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(ObjectType, "os.kernel.lang::ObjectType", b)
{
    b.base<Type>()
        .implements<IObjectType>()
        .property("className", &ObjectType::className, &ObjectType::setClassName)
        .property("attributeFactory", &ObjectType::attributeFactory, &ObjectType::setAttributeFactory)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<ObjectType>(); });
}

// The default factory is built on the Attribute class, so createAttribute() works before a factory
// has been set. The list is created here and not replaced later; only its content changes.
ObjectType::ObjectType(const QString& classification, const QString& name, const QString& type,
                       const rt::Class* typeClass)
    : Type(classification, name, type, typeClass),
      m_attributeFactory(rt::make<Factory>(Attribute::staticClass().value())),
      m_attributes(rt::ArrayCollection::create())
{
}

ObjectType::~ObjectType() = default;

void ObjectType::setClassName(const QString& className)
{
    ChangeNotifier::propertyChange(*this, m_className, className, QStringLiteral("className"));
}

void ObjectType::setAttributeFactory(const rt::Value& factory)
{
    ChangeNotifier::propertyChange(*this, m_attributeFactory, Factory::asFactory(factory),
                                   QStringLiteral("attributeFactory"));
}

IAttributePtr ObjectType::createAttribute()
{
    if (!m_attributeFactory)
        return nullptr;
    // The product is cast, not trusted: whatever is no IAttribute turns into null and gets no
    // owner type.
    const IAttributePtr attribute = m_attributeFactory->create().as<IAttribute>();
    if (attribute)
        attribute->setOwnerType(self<ObjectType>());
    return attribute;
}

IAttributePtr ObjectType::attributeAt(int index) const
{
    return m_attributes->getItemAt(index).as<IAttribute>();
}

int ObjectType::indexOf(const QString& name) const
{
    // An entry that is no attribute is passed over but still counts as a position, so the index
    // returned is valid for the list itself.
    for (int i = 0, n = m_attributes->length(); i < n; ++i)
        if (const IAttributePtr attribute = attributeAt(i); attribute && attribute->name() == name)
            return i;
    return -1;
}

// Entries that are no attribute leave no gap, so a position in the result can differ from the one
// in the list: with such an entry at 0 and "id" at 1, "id" is name 0.
QStringList ObjectType::getAttributeNames() const
{
    QStringList names;
    for (int i = 0, n = m_attributes->length(); i < n; ++i)
        if (const IAttributePtr attribute = attributeAt(i))
            names << attribute->name();
    return names;
}

bool ObjectType::hasAttribute(const QString& name) const
{
    return indexOf(name) >= 0;
}

IAttributePtr ObjectType::getAttribute(const QString& name) const
{
    const int index = indexOf(name);
    return index >= 0 ? attributeAt(index) : nullptr;
}

// With a and b in the list, adding another attribute named b puts it at index 1 and returns the
// old b; adding one named c appends it and returns c. Adding the very b that is there returns it
// without writing to the list.
IAttributePtr ObjectType::addAttribute(const IAttributePtr& attribute)
{
    if (!attribute)
        return nullptr;
    const int index = indexOf(attribute->name());
    if (index < 0) {
        m_attributes->addItem(rt::toValue(attribute));
        return attribute;
    }
    // Must be read before setItemAt(), which overwrites the entry that is to be returned.
    const IAttributePtr present = attributeAt(index);
    if (present != attribute)
        m_attributes->setItemAt(rt::toValue(attribute), index);
    return present;
}

// Unlike addAttribute(), this appends nothing: when no entry has the name, the list stays as it
// is. The name searched for is the argument, which need not be the name of the new attribute.
void ObjectType::setAttribute(const QString& name, const IAttributePtr& attribute)
{
    for (int i = 0, n = m_attributes->length(); i < n; ++i) {
        const IAttributePtr present = attributeAt(i);
        // Tested before the name, so an attribute met ahead of the match is not stored a second
        // time: with a and b in the list, setAttribute("b", a) stops at index 0.
        if (present == attribute)
            return;
        if (present && present->name() == name) {
            m_attributes->setItemAt(rt::toValue(attribute), i);
            return;
        }
    }
}

IAttributePtr ObjectType::removeAttribute(const QString& name)
{
    const int index = indexOf(name);
    if (index < 0)
        return nullptr;
    // Fetched before the removal, since the index then stands for the next entry.
    const IAttributePtr removed = attributeAt(index);
    m_attributes->removeItemAt(index);
    return removed;
}

rt::Value ObjectType::getProperties(const rt::Value& object, const rt::Value& include, const rt::Value& exclude)
{
    // Each call makes a new Properties list with this type as its metadata, which is what makes
    // the list take its names from the attributes here.
    return rt::Value(rt::make<Properties>(object, rt::Value(self<ObjectType>()), include, exclude));
}

void ObjectType::marshal(const rt::XmlPtr& xml)
{
    Type::marshal(xml);
    writeAttribute(xml, QStringLiteral("className"), className());
    // Old "attribute" children go first; otherwise marshalling twice into the same element would
    // double them.
    xml->removeChildren(QStringLiteral("attribute"));
    for (int i = 0, n = m_attributes->length(); i < n; ++i)
        if (const auto attribute = m_attributes->getItemAt(i).as<data::IXmlAware>())
            xml->appendChild(attribute->getXML());
}

// A missing "className" keeps the present one, whereas the attributes are always replaced as a
// whole, even by none.
void ObjectType::unmarshal(const rt::XmlPtr& xml)
{
    Type::unmarshal(xml);
    if (const auto text = readAttribute(xml, QStringLiteral("className")))
        setClassName(*text);
    m_attributes->removeAll();
    const rt::XmlListPtr elements = xml->child(QStringLiteral("attribute"));
    for (const rt::XmlPtr& element : elements->items()) {
        const IAttributePtr attribute = createAttribute();
        if (!attribute)
            continue;
        // The element is read before addAttribute(), which places an attribute by the name it has
        // at that moment. If the elements yield the names a, b, a, the second a takes index 0 and
        // the list ends with two entries.
        if (const auto aware = std::dynamic_pointer_cast<data::IXmlAware>(attribute))
            aware->setXML(element);
        addAttribute(attribute);
    }
}

} // namespace os::kernel::lang
