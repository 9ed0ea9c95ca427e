/*
 * Implements an object type's named member, adding an observable index and value to what Type
 * provides. Both setters go through ChangeNotifier, and the XML methods let Type handle its part
 * first, then deal with the index.
 */
#include "os/kernel/lang/Attribute.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Property.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Attribute, "os.kernel.lang::Attribute", b)
{
    b.base<Type>()
        .implements<IAttribute>()
        .property("index", &Attribute::index, &Attribute::setIndex)
        .property("value", &Attribute::value, &Attribute::setValue)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Attribute>(); });
}

Attribute::Attribute() = default;
Attribute::~Attribute() = default;

QString Attribute::classType() const
{
    return QStringLiteral("attribute");
}

void Attribute::setIndex(int index)
{
    ChangeNotifier::propertyChange(*this, m_index, index, QStringLiteral("index"));
}

void Attribute::setValue(const rt::Value& value)
{
    ChangeNotifier::propertyChange(*this, m_value, value, QStringLiteral("value"));
}

// Binds this attribute to one object: the new Property gets the object, the attribute's name and a
// shared reference to the attribute itself.
rt::Value Attribute::createObjectProperty(const rt::Value& object)
{
    return rt::Value(rt::make<Property>(object, name(), rt::Value(self<Attribute>())));
}

void Attribute::marshal(const rt::XmlPtr& xml)
{
    Type::marshal(xml);
    xml->setAttribute(QStringLiteral("index"), QString::number(m_index));
}

void Attribute::unmarshal(const rt::XmlPtr& xml)
{
    Type::unmarshal(xml);
    // Without an "index" in the XML the present index stays. One that is found goes through
    // setIndex, so it takes the same path as a change made in code.
    if (const auto text = readAttribute(xml, QStringLiteral("index")))
        setIndex(rt::toInt32(rt::stringToNumber(*text)));
}

} // namespace os::kernel::lang
