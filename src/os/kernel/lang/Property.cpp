/*
 * Binds a name to an owner object and passes value reads and writes through to it, so no copy of
 * the value is kept here. The type is worked out on demand and stored only when it comes from a
 * declaration or from setType(). Changes made through the setters are announced as property change
 * events; a change made directly on the owner is not announced from here.
 */
#include "os/kernel/lang/Property.h"

#include "os/kernel/util/ObjectUtils.h"
#include "rt/events/PropertyChangeEvent.h"

namespace os::kernel::lang {

using util::ObjectUtils;

RT_DEFINE_CLASS(Property, "os.kernel.lang::Property", b)
{
    b.base<MetaValue>()
        .implements<IProperty>()
        .dynamic()
        .property("owner", &Property::owner, &Property::setOwner)
        .property("value", &Property::value, &Property::setValue)
        .property("type", &Property::type, &Property::setType)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Property>(); });
}

// The base gets an undefined value, since value() reads the owner instead.
Property::Property(const rt::Value& owner, const QString& name, const rt::Value& type)
    : MetaValue(name, rt::Value(), type), m_owner(owner)
{
}

Property::~Property() = default;

QString Property::classType() const
{
    return PROPERTY;
}

rt::Value Property::value() const
{
    if (m_owner.isNullish())
        return rt::Value();
    return m_owner.get(name());
}

void Property::setValue(const rt::Value& value)
{
    if (m_owner.isNullish())
        return;
    // Read before the write, both for the comparison and for the event. The comparison is strict,
    // so going from the number 1 to the text "1" is still written.
    const rt::Value oldValue = this->value();
    if (oldValue.strictEquals(value))
        return;
    m_owner.set(name(), value);
    announce(QStringLiteral("value"), oldValue, value);
}

QString Property::type() const
{
    if (const QString stored = MetaValue::type(); !stored.isEmpty())
        return stored;
    if (!m_owner.isNullish()) {
        if (const QString declared = ObjectUtils::getPropertyType(m_owner, name()); !declared.isEmpty()) {
            rememberType(declared);
            return declared;
        }
    }
    // This result is not stored, because the value may later be of another class. A value that
    // does not count as true gives an empty type.
    const rt::Value current = value();
    return current.toBoolean() ? ObjectUtils::getType(current) : QString();
}

void Property::setType(const QString& type)
{
    // Compares with the type as type() works it out, not just the stored one: setting the name
    // already derived from the value stores nothing and announces nothing.
    const QString oldType = this->type();
    if (oldType == type)
        return;
    storeType(type, false);
    announce(QStringLiteral("type"), oldType, type);
}

bool Property::equals(const rt::Value& other)
{
    const auto property = other.as<Property>();
    return property && property->m_owner.strictEquals(m_owner) && property->name() == name();
}

void Property::announce(const QString& property, const rt::Value& oldValue, const rt::Value& newValue)
{
    // The event is created only if someone would receive it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, oldValue, newValue));
}

} // namespace os::kernel::lang
