/*
 * Checks how four kinds of record build an address and an id from their fields, how they read and
 * write XML, and which setters announce a change. The address table reads each row's attributes
 * into a fresh record of each kind, so one row shows side by side which parts a kind uses and
 * which it ignores.
 */
#include "os/ui/UiTestSupport.h"
#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/domain/ClassifiableDomainizable.h"

namespace {

using os::ui::category::Categorizable;
using os::ui::category::ClassifiableCategorizable;
using os::ui::domain::ClassifiableDomainizable;
using os::ui::domain::Domainizable;
using uitest::markup;
using uitest::xml;

using EntitiesTest = uitest::UiTest;

// The record of each kind read from one element.
template <class T>
std::shared_ptr<T> read(const QString& attributes)
{
    // Goes through setXML rather than the setters, so the table also covers the reading of
    // attributes.
    const auto entity = rt::make<T>();
    entity->setXML(xml(QStringLiteral("<object %1/>").arg(attributes)));
    return entity;
}

TEST_F(EntitiesTest, AddressesJoinTheirParts)
{
    // Each pair holds the uri first and the id second; the id is the uri without the domain.
    struct Case {
        QString attributes;
        QString domainizable[2];
        QString classifiable[2];
        QString categorizable[2];
        QString classifiableCategorizable[2];
    };
    // A category is joined as written, without adding slashes: "d", "a" and "n" give "dan", while
    // "/a/b/" gives "d/a/b/n". Without a category a slash goes before the name. A domain alone
    // gives "d/" and an empty id; a classification alone gives "c:" for both.
    const Case cases[] = {
        {"classification=\"c\" domain=\"d\" category=\"/a/b/\" name=\"n\"",
         {"d/n", "/n"},
         {"c:d/n", "c:/n"},
         {"d/a/b/n", "/a/b/n"},
         {"c:d/a/b/n", "c:/a/b/n"}},
        {"name=\"n\"", {"/n", "/n"}, {"/n", "/n"}, {"/n", "/n"}, {"/n", "/n"}},
        {"", {"", ""}, {"", ""}, {"", ""}, {"", ""}},
        {"domain=\"d\"", {"d/", ""}, {"d/", ""}, {"d/", ""}, {"d/", ""}},
        {"classification=\"c\"", {"", ""}, {"c:", "c:"}, {"", ""}, {"c:", "c:"}},
        {"category=\"/\" name=\"n\"", {"/n", "/n"}, {"/n", "/n"}, {"/n", "/n"}, {"/n", "/n"}},
        {"domain=\"d\" category=\"a\" name=\"n\"", {"d/n", "/n"}, {"d/n", "/n"}, {"dan", "an"}, {"dan", "an"}},
    };
    for (const Case& c : cases) {
        const auto check = [&](const auto& entity, const QString(&expected)[2], const char* kind) {
            EXPECT_EQ(entity->uri(), expected[0]) << kind << ' ' << c.attributes.toStdString();
            EXPECT_EQ(entity->id(), expected[1]) << kind << ' ' << c.attributes.toStdString();
        };
        check(read<Domainizable>(c.attributes), c.domainizable, "Domainizable");
        check(read<ClassifiableDomainizable>(c.attributes), c.classifiable, "ClassifiableDomainizable");
        check(read<Categorizable>(c.attributes), c.categorizable, "Categorizable");
        check(read<ClassifiableCategorizable>(c.attributes), c.classifiableCategorizable, "ClassifiableCategorizable");
    }
}

TEST_F(EntitiesTest, WritesItsFieldsInOrderAndEmptyOnesClear)
{
    const auto entity = rt::make<ClassifiableCategorizable>();
    entity->setClassification(QStringLiteral("c"));
    entity->setCategory(QStringLiteral("/a/"));
    entity->setName(QStringLiteral("n"));
    entity->setDomain(QStringLiteral("d"));
    // Attributes come out in a fixed order, whatever the order of the setters above.
    const rt::XmlPtr element = entity->getXML();
    EXPECT_EQ(markup(element), "<object domain=\"d\" name=\"n\" category=\"/a/\" classification=\"c\"/>");
    // An empty attribute and an absent one have the same effect: the domain is given as "",
    // category and classification are left out, and all three end up null.
    entity->setXML(xml(QStringLiteral("<object domain=\"\" name=\"m\"/>")));
    EXPECT_TRUE(entity->domain().isNull());
    EXPECT_TRUE(entity->category().isNull());
    EXPECT_TRUE(entity->classification().isNull());
    entity->setName(QString());
    EXPECT_EQ(markup(entity->getXML()), "<object/>");
}

TEST_F(EntitiesTest, TheDomainClassificationChangesSilently)
{
    const auto domainizable = rt::make<ClassifiableDomainizable>();
    uitest::EventLog quiet(*domainizable, {"propertyChange"});
    // The same setter is silent on this kind but announces on the categorizable one below, so
    // listeners can't rely on it here.
    domainizable->setClassification(QStringLiteral("c"));
    domainizable->setName(QStringLiteral("n"));
    EXPECT_EQ(quiet.lines, QStringList({"propertyChange:name"}));

    const auto categorizable = rt::make<ClassifiableCategorizable>();
    uitest::EventLog loud(*categorizable, {"propertyChange"});
    categorizable->setClassification(QStringLiteral("c"));
    categorizable->setCategory(QStringLiteral("/a/"));
    categorizable->setDomain(QStringLiteral("d"));
    // The repeated value adds no line to the log.
    categorizable->setDomain(QStringLiteral("d"));
    EXPECT_EQ(loud.lines,
              QStringList({"propertyChange:classification", "propertyChange:category", "propertyChange:domain"}));
}

} // namespace
