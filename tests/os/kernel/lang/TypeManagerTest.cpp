/*
 * Checks how type objects are made by name, which of them are shared, and how they travel through
 * XML. The fixture registers the kernel classes before a test body runs, and the tests then go
 * through the one manager that getInstance hands out. Because primitive types are shared between
 * callers, the XML test also looks at the shared string type after loading a different one. The
 * last two tests follow a collection's member type through text and back, and the attributes that
 * an object type owns.
 */
#include "os/kernel/lang/TypeManager.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/Attribute.h"
#include "os/kernel/lang/CollectionType.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/persistence/entity/Entity.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::lang::Attribute;
using os::kernel::lang::CollectionType;
using os::kernel::lang::ObjectType;
using os::kernel::lang::Type;
using os::kernel::lang::TypeManager;

// The manager is fetched while the fixture is constructed, so before SetUp registers the classes;
// the lookups in the test bodies come after both.
struct TypeManagerTest : ::testing::Test {
    void SetUp() override { os::kernel::registerKernelClasses(); }
    std::shared_ptr<TypeManager> manager = TypeManager::getInstance();
};

TEST_F(TypeManagerTest, SharesPrimitiveTypesAndMakesTheOthersAnew)
{
    EXPECT_EQ(manager->createDataType(Type::STRING), manager->createDataType(Type::STRING));
    EXPECT_NE(manager->createDataType(Type::LIST), manager->createDataType(Type::LIST));
    // A type name and its class name can differ: LONG is backed by the class int.
    EXPECT_EQ(manager->createDataType(Type::LONG)->typeClass()->qualifiedName(), QStringLiteral("int"));
    // OBJECT makes a null value where MAP makes an empty-handed PlainObject, so callers can't swap
    // the two names.
    EXPECT_TRUE(manager->createDataType(Type::OBJECT)->createObject().isNull());
    EXPECT_TRUE(manager->createDataType(Type::MAP)->createObject().is<rt::PlainObject>());
    EXPECT_TRUE(manager->createDataType(Type::ENTITY)->createObject().is<os::kernel::persistence::entity::Entity>());
    // An unknown type name gives an empty pointer and raises nothing, so the caller has to test
    // the result.
    EXPECT_FALSE(manager->createDataType(QStringLiteral("nothing")));
    EXPECT_TRUE(os::kernel::lang::ObjectManager::getInstance()->createObject(Type::MAP).is<rt::PlainObject>());
    EXPECT_TRUE(manager->dataTypes().strictEquals(manager->dataTypes()));
    // Pins the number of known type names; registering one more means raising this count.
    EXPECT_EQ(manager->dataTypes().toObject()->keys().size(), 14);

    for (const char* name : {"Number", "int", "String", "Date", "Boolean"})
        EXPECT_TRUE(manager->isPrimitiveClassName(QString::fromLatin1(name))) << name;
    // Class names are matched exactly: "String" passes above, while the lower-case and the
    // qualified spelling fail.
    for (const char* name : {"uint", "string", "rt::String"})
        EXPECT_FALSE(manager->isPrimitiveClassName(QString::fromLatin1(name))) << name;
    // Here the type name is asked for, and that is "string"; the class name "String" does not
    // count as one.
    EXPECT_FALSE(manager->isPrimitiveType(QStringLiteral("String")));
    EXPECT_TRUE(manager->isPrimitiveClass(&rt::Class::primitive(QStringLiteral("int"))));
    EXPECT_FALSE(manager->isPrimitiveClass(&rt::Class::primitive(QStringLiteral("uint"))));
}

TEST_F(TypeManagerTest, LoadsAPrimitiveElementIntoAFreshTypeLeavingTheSharedOneAlone)
{
    // Loading writes the name and label of the element into the type. Done on the shared string
    // type, this would rename it to "title" for all its holders, hence the fresh object.
    const auto loaded = manager->createDataTypeXML(
        rt::Xml::parse(QStringLiteral("<type classification=\"string\" name=\"title\" label=\"Title\"/>")));
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded, std::static_pointer_cast<os::kernel::lang::IType>(TypeManager::STRING_TYPE()));
    EXPECT_EQ(loaded->name(), QStringLiteral("title"));
    EXPECT_TRUE(loaded->isPrimitive());
    EXPECT_EQ(TypeManager::STRING_TYPE()->name(), QStringLiteral("string"));
    EXPECT_EQ(TypeManager::STRING_TYPE()->label(), QStringLiteral("string"));
    // Without a classification there is nothing to choose a type by, and the result is empty.
    EXPECT_FALSE(manager->createDataTypeXML(rt::Xml::parse(QStringLiteral("<type name=\"x\"/>"))));
}

TEST_F(TypeManagerTest, CollectionTypeWritesAndReadsItsMemberType)
{
    const auto list =
        std::dynamic_pointer_cast<CollectionType>(manager->createDataType(Type::LIST, QStringLiteral("tags")));
    list->setChildType(rt::make<Type>(Type::STRING, QStringLiteral("tag")));
    const rt::XmlPtr xml = list->getXML();
    // Just one member type is written, so the element below "type" must hold a single item.
    ASSERT_EQ(xml->child(QStringLiteral("type"))->items().size(), 1U);
    // No label was given, so the name "tags" is written in its place.
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("tags"));

    // Going through text and a new parse makes sure the reading relies on the markup alone and not
    // on the list object.
    const auto read =
        std::dynamic_pointer_cast<CollectionType>(manager->createDataTypeXML(rt::Xml::parse(xml->toXMLString())));
    ASSERT_TRUE(read && read->childType());
    EXPECT_EQ(read->childType()->name(), QStringLiteral("tag"));
    EXPECT_EQ(read->label(), QStringLiteral("tags"));
}

TEST_F(TypeManagerTest, ObjectTypeKeepsOneAttributePerName)
{
    const auto type = rt::make<ObjectType>(Type::OBJECT, QStringLiteral("row"));
    const auto first = type->createAttribute();
    first->setName(QStringLiteral("a"));
    const auto second = type->createAttribute();
    second->setName(QStringLiteral("a"));
    // createAttribute sets the owner already, before either attribute has been added to the type.
    EXPECT_EQ(first->ownerType(), std::static_pointer_cast<os::kernel::lang::IObjectType>(type));
    type->addAttribute(first);
    // Adding a second "a" replaces the first and returns the one displaced, so the length stays 1
    // and the lookup gives the second.
    EXPECT_EQ(type->addAttribute(second), first);
    EXPECT_EQ(type->attributes()->length(), 1);
    EXPECT_EQ(type->getAttribute(QStringLiteral("a")), second);

    const auto attribute = rt::make<Attribute>();
    EXPECT_EQ(attribute->getXML()->attribute(QStringLiteral("index")), QStringLiteral("0"));
    // A fractional index is cut, not rounded: 2.9 becomes 2.
    attribute->setXML(rt::Xml::parse(QStringLiteral("<attribute index=\"2.9\"/>")));
    EXPECT_EQ(attribute->index(), 2);
}

} // namespace
