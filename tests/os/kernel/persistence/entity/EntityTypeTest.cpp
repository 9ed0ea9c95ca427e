/*
 * Checks that entity types, their attributes and entities can be read from XML and written back.
 * The tests parse an element, let an object read it with setXML() or the type manager, and then
 * examine both the object and the element that getXML() returns. Much of the checking concerns
 * what reading and writing do not treat alike: repeated names, flags that are absent or false, and
 * values that are filled in from the name.
 */
#include "os/kernel/persistence/entity/EntityType.h"

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/TypeManager.h"
#include "os/kernel/persistence/entity/Entity.h"
#include "os/kernel/persistence/entity/EntityAttribute.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::lang::TypeManager;
using os::kernel::persistence::entity::Entity;
using os::kernel::persistence::entity::EntityAttribute;
using os::kernel::persistence::entity::EntityType;

struct EntityTypeTest : ::testing::Test {
    // The type manager is given nothing but an element and must find the matching class itself, so
    // the kernel classes are registered first.
    void SetUp() override { os::kernel::registerKernelClasses(); }
};

TEST_F(EntityTypeTest, RoundTripsItsElementWithRepeatedAttributeNames)
{
    // "title" occurs twice with different column types, which shows which element wins and where
    // it ends up.
    const rt::XmlPtr xml = rt::Xml::parse(
        QStringLiteral("<type classification=\"entity\" name=\"song\" dataSource=\"radio\" schema=\"main\">"
                       "<attribute name=\"title\" index=\"0\" columnType=\"int\"/>"
                       "<attribute name=\"artist\" index=\"1\" key=\"true\"/>"
                       "<attribute name=\"title\" index=\"2\" columnType=\"varchar\"/></type>"));
    const auto type = std::dynamic_pointer_cast<EntityType>(TypeManager::getInstance()->createDataTypeXML(xml));
    ASSERT_TRUE(type);
    EXPECT_EQ(type->schemaName(), QStringLiteral("main"));
    // Three elements give two names. The second "title" replaces the content of the first but
    // keeps its place, so it still comes before "artist".
    EXPECT_EQ(type->getAttributeNames(), (QStringList{"title", "artist"}));
    const auto title = std::dynamic_pointer_cast<EntityAttribute>(type->getAttribute(QStringLiteral("title")));
    ASSERT_TRUE(title) << "an entity type makes entity attributes";
    EXPECT_EQ(title->columnType(), QStringLiteral("varchar")) << "the later element stands at the earlier's place";

    // The type writes into the very element it was read from. The checks that follow on xml
    // therefore see the written form, not the parsed one.
    EXPECT_EQ(type->getXML(), xml);
    const rt::XmlListPtr attributes = xml->child(QStringLiteral("attribute"));
    // The repeated element is gone after writing, leaving one for each name.
    ASSERT_EQ(attributes->items().size(), 2U);
    // The source had no column, so the name was written in its place; the type's label is filled
    // from its name in the same way.
    EXPECT_EQ(attributes->items()[0]->attribute(QStringLiteral("column")), QStringLiteral("title"));
    EXPECT_EQ(attributes->items()[1]->attribute(QStringLiteral("key")), QStringLiteral("true"));
    EXPECT_EQ(xml->attribute(QStringLiteral("dataSource")), QStringLiteral("radio"));
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("song"));

    const auto again = rt::make<EntityType>();
    // Goes through text so that the second type shares no nodes with the first, then compares the
    // two elements by content.
    again->setXML(rt::Xml::parse(xml->toXMLString()));
    EXPECT_EQ(again->getAttributeNames(), type->getAttributeNames());
    EXPECT_TRUE(again->getXML()->equals(*xml));
}

// "true" sets, "false" clears, absent leaves the flag; the writer gives only "true".
TEST_F(EntityTypeTest, ReadsNullableAndKeyAsWritten)
{
    // One reading of a flag: the attribute's text, the flag before it and the flag after it. A
    // null pointer means that the attribute is absent, which is not the same as an empty text.
    struct Case {
        const char* attribute;
        bool before;
        bool after;
    };
    // Both absent cases are needed, as one alone could not tell "left as it was" from "set to a
    // fixed value". The empty text leaves a true flag true.
    const Case cases[] = {{nullptr, true, true},
                          {nullptr, false, false},
                          {"true", false, true},
                          {"false", true, false},
                          {"", true, true}};
    // The same five cases run for both flags, each on a new attribute so that no state carries
    // over.
    for (const char* flag : {"nullable", "key"}) {
        for (const Case& c : cases) {
            const auto attribute = rt::make<EntityAttribute>();
            const bool isNullable = QLatin1String(flag) == QLatin1String("nullable");
            isNullable ? attribute->setNullable(c.before) : attribute->setKey(c.before);
            const rt::XmlPtr xml = rt::Xml::createElement(QStringLiteral("attribute"));
            if (c.attribute)
                xml->setAttribute(QString::fromLatin1(flag), QString::fromLatin1(c.attribute));
            attribute->setXML(xml);
            EXPECT_EQ(isNullable ? attribute->nullable() : attribute->key(), c.after)
                << flag << "=" << (c.attribute ? c.attribute : "(absent)") << " from " << c.before;
        }
    }

    const auto written = rt::make<EntityAttribute>();
    written->setName(QStringLiteral("id"));
    // Both flags are set away from what a writer could leave out unnoticed: nullable is lost on
    // the way and reads back as true, while key survives.
    written->setNullable(false);
    written->setKey(true);
    const auto read = rt::make<EntityAttribute>();
    read->setXML(rt::Xml::parse(written->getXML()->toXMLString()));
    EXPECT_FALSE(written->getXML()->hasAttribute(QStringLiteral("nullable")));
    EXPECT_TRUE(read->nullable()) << "false is not written, so a new attribute keeps its default";
    EXPECT_TRUE(read->key());
    EXPECT_EQ(read->size(), 0);
    // No column name was set, so the attribute's name serves.
    EXPECT_EQ(read->columnName(), QStringLiteral("id"));
}

TEST_F(EntityTypeTest, EntityWritesItsAdHocPropertiesOnceAndReadsThemBack)
{
    const auto entity = rt::make<Entity>();
    EXPECT_TRUE(entity->entityType()) << "a new entity gets an empty entity type on first read";
    entity->writeProperty(QStringLiteral("title"), QStringLiteral("Morning"));
    const rt::XmlPtr xml = entity->getXML();
    EXPECT_EQ(xml->localName(), QStringLiteral("entity"));
    EXPECT_EQ(xml->attribute(QStringLiteral("type")), QStringLiteral("entity"));
    EXPECT_EQ(xml->attribute(QStringLiteral("data")), QStringLiteral("{}"));
    // Called again only for its effect on the element: a writer that merely appended would leave
    // two "title" children, and the next check expects one.
    entity->getXML();
    ASSERT_EQ(xml->child(QStringLiteral("title"))->items().size(), 1U);
    EXPECT_EQ(xml->firstChild(QStringLiteral("title"))->text(), QStringLiteral("Morning"));

    const auto read = rt::make<Entity>();
    // Child elements become properties. "id" is reached through id(), while "title", which no type
    // declares here, is read by name.
    read->setXML(rt::Xml::parse(QStringLiteral("<entity><title>Noon</title><id>7</id></entity>")));
    EXPECT_EQ(read->id().toString(), QStringLiteral("7"));
    EXPECT_EQ(read->readProperty(QStringLiteral("title")).toString(), QStringLiteral("Noon"));
}

} // namespace
