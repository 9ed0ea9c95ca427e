/*
 * Turns classification names into type objects and answers which names and runtime classes count
 * as primitive. createDataType is the centre: it tries the primitive names, then the other
 * built-in ones, then the type factory, and both the lookup tables and createDataTypeXML build on
 * it. The primitive types are function-local statics outside the instance, while the tables and
 * the type factory are cached in the instance. Type::isPrimitive calls back into the manager, so
 * the list of primitive names here decides the answer for type objects too. Reading and writing
 * plain objects as XML is handed to XmlSerializer.
 */
#include "os/kernel/lang/TypeManager.h"

#include "os/kernel/data/Data.h"
#include "os/kernel/lang/CollectionType.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/lang/XmlSerializer.h"
#include "os/kernel/persistence/entity/Entity.h"
#include "os/kernel/persistence/entity/EntityType.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/dates/Date.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(TypeManager, "os.kernel.lang::TypeManager", b)
{
    // No factory is registered for this class; getInstance is the way offered instead, so callers
    // reach the one cached manager.
    b.base<rt::Object>().implements<ITypeManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(TypeManager::getInstance()); });
}

namespace {
// The shared primitive types live for the process: nothing writes into them.
std::shared_ptr<Type> primitive(const QString& classification, const rt::Class& typeClass)
{
    // The classification also serves as name and type, so the shared "long" type has "long" in all
    // three and, through the fallback in Type::label, as its label.
    return rt::make<Type>(classification, classification, classification, &typeClass);
}

// The built-in types that hold one value of a runtime primitive class.
const QStringList& primitiveClassifications()
{
    // This list decides isPrimitiveType and fills primitiveTypes. A name added here also needs its
    // own branch in createDataType, or it falls through to the type factory.
    static const QStringList names{Type::STRING, Type::BOOLEAN, Type::INTEGER, Type::LONG,
                                   Type::SHORT,  Type::DOUBLE,  Type::FLOAT,   Type::DATE};
    return names;
}

const QStringList& builtInClassifications()
{
    static const QStringList names = primitiveClassifications() + QStringList{Type::ARRAY,  Type::LIST, Type::MAP,
                                                                              Type::OBJECT, Type::DATA, Type::ENTITY};
    return names;
}
} // namespace

// The 64-bit types of the original platform are 32-bit integers and doubles
// here as there ("long" and "short" are int, "float" is Number).
const std::shared_ptr<Type>& TypeManager::STRING_TYPE()
{
    // The type is made on the first call and the same pointer is returned afterwards; C++ runs the
    // initialisation of a local static once even when threads arrive together.
    static const auto type = primitive(Type::STRING, rt::Class::primitive(QStringLiteral("String")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::BOOLEAN_TYPE()
{
    static const auto type = primitive(Type::BOOLEAN, rt::Class::primitive(QStringLiteral("Boolean")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::INTEGER_TYPE()
{
    static const auto type = primitive(Type::INTEGER, rt::Class::primitive(QStringLiteral("int")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::LONG_TYPE()
{
    // The runtime class is the one INTEGER_TYPE has, so the class alone cannot tell "long" from
    // "integer"; the classification has to.
    static const auto type = primitive(Type::LONG, rt::Class::primitive(QStringLiteral("int")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::SHORT_TYPE()
{
    static const auto type = primitive(Type::SHORT, rt::Class::primitive(QStringLiteral("int")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::DOUBLE_TYPE()
{
    static const auto type = primitive(Type::DOUBLE, rt::Class::primitive(QStringLiteral("Number")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::FLOAT_TYPE()
{
    static const auto type = primitive(Type::FLOAT, rt::Class::primitive(QStringLiteral("Number")));
    return type;
}
const std::shared_ptr<Type>& TypeManager::DATE_TYPE()
{
    // The class comes from rt::Date and not from the lookup of primitives by name, which is why
    // isPrimitiveClass tests it separately.
    static const auto type = primitive(Type::DATE, rt::Date::staticClass());
    return type;
}

TypeManager::TypeManager() : DelegatingEventDispatcher(this)
{
    // Made at once: a dispatch names the manager as target, watched or not.
    dispatcher();
}
TypeManager::~TypeManager() = default;

std::shared_ptr<TypeManager> TypeManager::getInstance()
{
    static std::shared_ptr<TypeManager> instance;
    if (!instance) {
        instance = rt::make<TypeManager>();
        // Once this reset has run, the next getInstance finds null and makes a manager with
        // unbuilt tables and no cached factory. The shared primitive types are not touched by it.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

IFactoryPtr TypeManager::typeFactory()
{
    // A lookup that throws stores nothing, so the next call tries again and can still find a
    // factory that was set up later.
    if (!m_typeFactory) {
        try {
            m_typeFactory = ObjectManager::getInstance()->getObject(QStringLiteral("typeFactory")).as<IFactory>();
        } catch (const rt::Error&) {
            // No context or no "typeFactory" in it: no other type is known.
        }
    }
    return m_typeFactory;
}

rt::Value TypeManager::dataTypes()
{
    // Undefined marks a table that is not built yet. The member is assigned after the loop, so an
    // error halfway leaves it undefined and the next read starts afresh.
    if (m_dataTypes.isUndefined()) {
        const auto table = rt::PlainObject::create();
        for (const QString& classification : builtInClassifications())
            table->writeProperty(classification, rt::toValue(createDataType(classification)));
        m_dataTypes = rt::Value(table);
    }
    return m_dataTypes;
}

rt::Value TypeManager::primitiveTypes()
{
    if (m_primitiveTypes.isUndefined()) {
        const auto table = rt::PlainObject::create();
        for (const QString& classification : primitiveClassifications())
            table->writeProperty(classification, rt::toValue(createDataType(classification)));
        m_primitiveTypes = rt::Value(table);
    }
    return m_primitiveTypes;
}

bool TypeManager::isPrimitiveType(const QString& classification) const
{
    // The match is exact and case-sensitive: "string" is primitive, "String" is not.
    return primitiveClassifications().contains(classification);
}

bool TypeManager::isPrimitiveClass(const rt::Class* type) const
{
    if (!type)
        return false;
    // The name test comes before the lookup, so Class::primitive is asked just for known names.
    // The final address test rejects a different class that happens to be called "Number".
    return type == &rt::Date::staticClass() ||
           (type->qualifiedName() != u"uint" && isPrimitiveClassName(type->qualifiedName()) &&
            type == &rt::Class::primitive(type->qualifiedName()));
}

bool TypeManager::isPrimitiveClassName(const QString& name) const
{
    // These are runtime class names, not classifications: "int" is listed, "integer" is not.
    static const QStringList names{QStringLiteral("Number"), QStringLiteral("int"), QStringLiteral("String"),
                                   QStringLiteral("Date"), QStringLiteral("Boolean")};
    return names.contains(name);
}

ITypePtr TypeManager::createDataType(const QString& classification, const QString& name, const rt::ValueList&)
{
    // The primitive branches ignore the name, since their types are shared:
    // createDataType("string", "title") answers the type named "string".
    if (classification == Type::STRING)
        return STRING_TYPE();
    if (classification == Type::BOOLEAN)
        return BOOLEAN_TYPE();
    if (classification == Type::INTEGER)
        return INTEGER_TYPE();
    if (classification == Type::LONG)
        return LONG_TYPE();
    if (classification == Type::SHORT)
        return SHORT_TYPE();
    if (classification == Type::DOUBLE)
        return DOUBLE_TYPE();
    if (classification == Type::FLOAT)
        return FLOAT_TYPE();
    if (classification == Type::DATE)
        return DATE_TYPE();
    if (classification == Type::ARRAY)
        return rt::make<CollectionType>(Type::ARRAY, name, Type::ARRAY, &rt::Array::staticClass());
    if (classification == Type::LIST)
        return rt::make<CollectionType>(Type::LIST, name, Type::LIST, &rt::ArrayCollection::staticClass());
    if (classification == Type::MAP)
        return rt::make<ObjectType>(Type::MAP, name, Type::MAP, &rt::PlainObject::staticClass());
    // Neither a type text nor a class is passed for "object", nor for "entity" below; both are
    // left to the constructors' defaults.
    if (classification == Type::OBJECT)
        return rt::make<ObjectType>(Type::OBJECT, name);
    if (classification == Type::DATA)
        return rt::make<ObjectType>(Type::DATA, name, Type::DATA, &data::Data::staticClass());
    if (classification == Type::ENTITY)
        return rt::make<persistence::entity::EntityType>(Type::ENTITY, name);
    // Built-in names have returned by now, so the factory cannot replace them. It receives the
    // classification alone, without the name or the arguments.
    const IFactoryPtr factory = typeFactory();
    if (!factory)
        return nullptr;
    try {
        return factory->create({classification}).as<IType>();
    } catch (const rt::Error&) {
        // A factory that throws is answered like a missing one, so callers have to test for null.
        return nullptr;
    }
}

ITypePtr TypeManager::createDataTypeXML(const rt::XmlPtr& xml)
{
    if (!xml)
        return nullptr;
    const QString classification = xml->attribute(QStringLiteral("classification"));
    if (classification.isEmpty())
        return nullptr;
    ITypePtr type = createDataType(classification);
    if (!type)
        return nullptr;
    // The copy takes over the shared type's class because the XML does not carry one: for
    // classification "long" it starts with name and type "long" and the class of "int".
    if (type->isPrimitive()) {
        const auto shared = std::dynamic_pointer_cast<Type>(type);
        type = rt::make<Type>(classification, classification, classification, shared ? shared->typeClass() : nullptr);
    }
    // A factory product that is not XML-aware is returned as it was made, without reading the
    // element.
    if (const auto aware = std::dynamic_pointer_cast<data::IXmlAware>(type))
        aware->setXML(xml);
    return type;
}

rt::XmlPtr TypeManager::serialize(const rt::Value& value, const QString& name, const rt::Value& table)
{
    return XmlSerializer(*this).serialize(value, name, table);
}

rt::Value TypeManager::deserialize(const rt::XmlPtr& element, const rt::Class* type, const rt::Value& table)
{
    return XmlSerializer(*this).deserialize(element, type, table);
}

QString TypeManager::hashToString(const rt::Value& object)
{
    QString text = QStringLiteral("{ ");
    // A value that is no object gives "{  }". With the one key a holding 1 the text is "{ a : 1 ,
    // }", as the separator follows the last entry too. Nested objects are written by recursion, so
    // the graph must be free of cycles.
    if (const rt::Object* target = object.objectPtr()) {
        for (const QString& key : target->keys()) {
            const rt::Value value = object.get(key);
            text += key + QStringLiteral(" : ");
            if (value.isNullish())
                text += QStringLiteral("<null>");
            else if (value.isString())
                text += value.stringValue();
            else if (value.isObject())
                text += hashToString(value);
            else
                text += value.toString();
            text += QStringLiteral(" , ");
        }
    }
    return text + QStringLiteral(" }");
}

} // namespace os::kernel::lang
