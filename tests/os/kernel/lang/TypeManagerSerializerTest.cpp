/*
 * Checks that TypeManager turns objects into XML and back, guided by the "Xml" annotations on
 * their classes. The classes at the top each carry one kind of mapping: renamed, skipped and
 * defaulted members, typed containers, a class not open to reading by name, and members that
 * cannot be read. The tests serialise an instance, inspect the element tree, and then deserialise
 * that tree to compare the values. Others start from hand-written markup to pin down absent and
 * empty members. Reading by element name works only for classes that declare themselves
 * serialisable, while a class passed by the caller needs no such mark.
 */
#include "os/kernel/KernelClasses.h"
#include "os/kernel/data/Data.h"
#include "os/kernel/lang/TypeManager.h"
#include "os/kernel/lang/XmlSerializer.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateParser.h"

#include <gtest/gtest.h>

namespace serializertest {

// Declares itself serialisable with a bare "Xml" class annotation, so an
// element may name it.
class Point : public rt::Object {
    RT_OBJECT
public:
    int x = 0;
    int y = 0;
};

RT_DEFINE_CLASS(Point, "test.xml::Point", b)
{
    b.base<rt::Object>().annotate("Xml").field("x", &Point::x).field("y", &Point::y);
}

class Sample : public rt::Object {
    RT_OBJECT
public:
    QString title;
    int count = 0;
    // The starting values are picked to show what reading did. These two begin as true so that a
    // false read back is a real result and not a leftover, and note begins as "kept" to show that
    // reading left it untouched.
    bool active = true;
    bool flag = true;
    double ratio = 0;
    QString note = QStringLiteral("kept");
    QString secret;
    // Differs from the annotated default of 3, so the tests can tell the instance's own value from
    // the default: 3 appears only when the element is absent.
    int level = 7;
    std::shared_ptr<Point> origin;
    std::shared_ptr<rt::Array> points;
    std::shared_ptr<rt::Array> tags;
    std::shared_ptr<rt::PlainObject> extras;
    std::shared_ptr<rt::PlainObject> labels;
    std::shared_ptr<os::kernel::data::Data> record;
    std::shared_ptr<rt::Date> when;

    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }
    // Has a getter and no setter, so it could not be restored and is expected to be missing from
    // the XML.
    int size() const { return 42; }

private:
    QString m_label;
};

// The keys work as follows. An alias renames the element, so count becomes n. The attribute key
// moves a member to an attribute of the given name, and an unnamed "attribute" keeps the member's
// own name. Skipping on "serialize" leaves the member out when writing, and "always" ignores it
// when reading too. A default fills a member that is absent or always skipped. The memberAlias and
// memberType keys name and type the items of an array, and keyAsElementName uses each key of a
// plain object as an element name.
RT_DEFINE_CLASS(Sample, "test.xml::Sample", b)
{
    b.base<rt::Object>()
        .annotate("Xml", {{"alias", "sample"}})
        .field("title", &Sample::title)
        .annotate("Xml", {{"attribute", "name"}})
        .field("count", &Sample::count)
        .annotate("Xml", {{"alias", "n"}})
        .field("active", &Sample::active)
        .field("flag", &Sample::flag)
        .annotate("Xml", {{"", "attribute"}})
        .field("ratio", &Sample::ratio)
        .field("note", &Sample::note)
        .annotate("Xml", {{"skip", "serialize"}})
        .field("secret", &Sample::secret)
        .annotate("Xml", {{"skip", "always"}, {"default", "hidden"}})
        .field("level", &Sample::level)
        .annotate("Xml", {{"default", "3"}})
        .field("origin", &Sample::origin)
        .field("points", &Sample::points)
        .annotate("Xml", {{"memberAlias", "point"}, {"memberType", "test.xml.Point"}})
        .field("tags", &Sample::tags)
        .field("extras", &Sample::extras)
        .field("labels", &Sample::labels)
        .annotate("Xml", {{"keyAsElementName", "true"}, {"keyType", "String"}, {"valueType", "String"}})
        .field("record", &Sample::record)
        .field("when", &Sample::when)
        .property("label", &Sample::label, &Sample::setLabel)
        .annotate("Xml", {{"alias", "caption"}})
        .property("size", &Sample::size);
}

// Not serialisable: no "Xml" class annotation. Counts its constructions.
class Unmarked : public rt::Object {
    RT_OBJECT
public:
    Unmarked() { ++constructed; }
    // Static, so it keeps counting across tests. A test that relies on it has to set it to 0
    // first.
    static inline int constructed = 0;
    int value = 0;
};

RT_DEFINE_CLASS(Unmarked, "test.xml::Unmarked", b)
{
    b.base<rt::Object>().field("value", &Unmarked::value);
}

// A default on a member whose type has no text form.
class BadDefault : public rt::Object {
    RT_OBJECT
public:
    std::shared_ptr<Point> point;
};

RT_DEFINE_CLASS(BadDefault, "test.xml::BadDefault", b)
{
    b.base<rt::Object>().field("point", &BadDefault::point).annotate("Xml", {{"default", "1"}});
}

// A member declared without a type.
class Untyped : public rt::Object {
    RT_OBJECT
public:
    rt::Value anything;
};

RT_DEFINE_CLASS(Untyped, "test.xml::Untyped", b)
{
    b.base<rt::Object>().field("anything", &Untyped::anything);
}

// Holds a Sample, whose own annotations rename and move its members.
class Holder : public rt::Object {
    RT_OBJECT
public:
    std::shared_ptr<Sample> inner;
    std::shared_ptr<Sample> renamed;
};

// One member keeps its name and the other is written as "other", so nesting is tested with and
// without a key given by the holder.
RT_DEFINE_CLASS(Holder, "test.xml::Holder", b)
{
    b.base<rt::Object>()
        .annotate("Xml")
        .field("inner", &Holder::inner)
        .field("renamed", &Holder::renamed)
        .annotate("Xml", {{"alias", "other"}});
}

} // namespace serializertest

namespace {

using namespace serializertest;
using os::kernel::lang::TypeManager;

rt::XmlPtr parse(const char* markup)
{
    return rt::Xml::parse(QString::fromUtf8(markup));
}

struct TypeManagerSerializerTest : ::testing::Test {
    void SetUp() override
    {
        os::kernel::registerKernelClasses();
        // Element names are resolved through the class registry, so each class used in the markup
        // has to be registered before a test reads or writes it.
        rt::registerClasses<Point, Sample, Unmarked, BadDefault, Untyped, Holder>();
    }

    // The message of the error that reading raises.
    QString readError(const rt::XmlPtr& element, const rt::Class* type = nullptr)
    {
        try {
            manager->deserialize(element, type);
        } catch (const rt::Error& error) {
            return error.message();
        }
        return QStringLiteral("no error");
    }

    // Fetched while the fixture is constructed, before SetUp() registers the classes. The manager
    // therefore has to see classes registered after it was obtained.
    std::shared_ptr<TypeManager> manager = TypeManager::getInstance();
};

std::shared_ptr<Point> point(int x, int y)
{
    auto p = rt::make<Point>();
    p->x = x;
    p->y = y;
    return p;
}

TEST_F(TypeManagerSerializerTest, AnnotatedObjectMakesTheRoundTrip)
{
    auto sample = rt::make<Sample>();
    sample->title = QStringLiteral("晚间新闻");
    sample->count = 5;
    sample->active = false;
    sample->flag = false;
    sample->ratio = 0.25;
    sample->note = QStringLiteral("not written");
    sample->secret = QStringLiteral("not written either");
    sample->origin = point(1, 2);
    sample->points = rt::Array::of({rt::Value(point(3, 4)), rt::Value(point(5, 6))});
    // The array declares no item type, so each item has to carry its own type in the XML. The mix
    // covers text, a number, a boolean, an object and undefined; 0 is included because a falsy
    // item must still be written.
    sample->tags = rt::Array::of({rt::Value("a"), rt::Value(0), rt::Value(true), rt::Value(point(7, 8)), rt::Value()});
    sample->extras = rt::PlainObject::create({{"k", rt::Value(5)}, {"empty", rt::Value("")}});
    sample->labels = rt::PlainObject::create({{"zh", rt::Value("中文")}});
    sample->record = rt::make<os::kernel::data::Data>();
    sample->record->writeProperty(QStringLiteral("title"), rt::Value("hello"));
    const double when = rt::DateParser::parse(QStringLiteral("2026/12/27 18:30:05"));
    sample->when = rt::Date::create(when);
    sample->setLabel(QStringLiteral("caption text"));

    const rt::XmlPtr xml = manager->serialize(rt::Value(sample));
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->localName(), QStringLiteral("sample"));
    EXPECT_EQ(xml->attribute(QStringLiteral("name")), QStringLiteral("晚间新闻"));
    EXPECT_EQ(xml->attribute(QStringLiteral("flag")), QStringLiteral("false"));
    EXPECT_EQ(xml->firstChild(QStringLiteral("n"))->text(), QStringLiteral("5"));
    // A false boolean is written as an empty element, not as the word "false", and reads back as
    // false. The flag above is an attribute and does carry the word.
    EXPECT_FALSE(xml->firstChild(QStringLiteral("active"))->hasComplexContent());
    EXPECT_TRUE(xml->firstChild(QStringLiteral("active"))->text().isEmpty());
    EXPECT_FALSE(xml->firstChild(QStringLiteral("note")));
    EXPECT_FALSE(xml->firstChild(QStringLiteral("secret")));
    EXPECT_FALSE(xml->firstChild(QStringLiteral("size")));
    EXPECT_EQ(xml->firstChild(QStringLiteral("caption"))->text(), QStringLiteral("caption text"));
    // A list of names is followed as a path, so this looks for x inside origin.
    EXPECT_TRUE(xml->firstChild({QStringLiteral("origin"), QStringLiteral("x")}));
    EXPECT_EQ(xml->firstChild(QStringLiteral("points"))->child(QStringLiteral("point"))->length(), 2);
    EXPECT_EQ(xml->firstChild(QStringLiteral("tags"))->elements()->length(), 5);
    EXPECT_EQ(xml->firstChild({QStringLiteral("labels"), QStringLiteral("zh")})->text(), QStringLiteral("中文"));
    // The record supplies its own data element, which sits inside the element named after the
    // member. Hence the path has three steps.
    EXPECT_TRUE(xml->firstChild({QStringLiteral("record"), QStringLiteral("data"), QStringLiteral("title")}));
    // The record keeps its own element; the document holds a copy.
    EXPECT_FALSE(sample->record->getXML()->parent());

    const auto back = manager->deserialize(xml, &Sample::staticClass()).as<Sample>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, sample->title);
    EXPECT_EQ(back->count, 5);
    EXPECT_FALSE(back->active);
    EXPECT_FALSE(back->flag);
    EXPECT_EQ(back->ratio, 0.25);
    // Three members, three sources. The note was not written and has no default, so the new
    // instance's "kept" stays. The secret is skipped both ways and takes its default "hidden". The
    // level was written as 7, so its default of 3 is not used.
    EXPECT_EQ(back->note, QStringLiteral("kept"));
    EXPECT_EQ(back->secret, QStringLiteral("hidden"));
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->label(), QStringLiteral("caption text"));
    ASSERT_TRUE(back->origin);
    EXPECT_EQ(back->origin->y, 2);
    ASSERT_EQ(back->points->length(), 2);
    EXPECT_EQ(back->points->items()[1].as<Point>()->x, 5);
    ASSERT_EQ(back->tags->length(), 5);
    // Strict equality also compares the type, so a 0 that came back as the text "0" would fail
    // here.
    EXPECT_TRUE(back->tags->items()[0].strictEquals(rt::Value("a")));
    EXPECT_TRUE(back->tags->items()[1].strictEquals(rt::Value(0)));
    EXPECT_TRUE(back->tags->items()[2].strictEquals(rt::Value(true)));
    EXPECT_EQ(back->tags->items()[3].as<Point>()->y, 8);
    // The item went in as undefined and comes back as null; the XML form does not keep the two
    // apart.
    EXPECT_TRUE(back->tags->items()[4].isNull());
    EXPECT_TRUE(back->extras->get(QStringLiteral("k")).strictEquals(rt::Value(5)));
    // Empty text has to survive as text and must not turn into null.
    EXPECT_TRUE(back->extras->get(QStringLiteral("empty")).strictEquals(rt::Value("")));
    EXPECT_TRUE(back->labels->get(QStringLiteral("zh")).strictEquals(rt::Value("中文")));
    ASSERT_TRUE(back->record);
    EXPECT_TRUE(back->record->readProperty(QStringLiteral("title")).looseEquals(rt::Value("hello")));
    ASSERT_TRUE(back->when);
    EXPECT_EQ(back->when->time(), when);
}

TEST_F(TypeManagerSerializerTest, NestedObjectsReadBackUnderTheKeysTheyWereWrittenWith)
{
    // A nested object is written with its holder's keys for the member, none
    // for its own members: they go under their own names, attributes and
    // aliases of the nested class aside. Reading follows the same rule.
    auto holder = rt::make<Holder>();
    // Going through the addresses of both members lets one loop body fill them alike, so any
    // difference in the XML can come only from the holder's annotations.
    for (auto* slot : {&holder->inner, &holder->renamed}) {
        *slot = rt::make<Sample>();
        (*slot)->title = QStringLiteral("标题");
        (*slot)->count = 5;
        (*slot)->setLabel(QStringLiteral("caption text"));
    }
    const rt::XmlPtr xml = manager->serialize(rt::Value(holder));
    ASSERT_TRUE(xml);
    // The second name is the alias of the renamed member. Inside both, the title is a child
    // element and not the name attribute, and count and label appear instead of n and caption.
    for (const char* member : {"inner", "other"}) {
        const rt::XmlPtr nested = xml->firstChild(QString::fromUtf8(member));
        ASSERT_TRUE(nested) << member;
        EXPECT_EQ(nested->firstChild(QStringLiteral("title"))->text(), QStringLiteral("标题")) << member;
        EXPECT_EQ(nested->firstChild(QStringLiteral("count"))->text(), QStringLiteral("5")) << member;
        EXPECT_EQ(nested->firstChild(QStringLiteral("label"))->text(), QStringLiteral("caption text")) << member;
    }

    const auto back = manager->deserialize(xml, &Holder::staticClass()).as<Holder>();
    ASSERT_TRUE(back);
    for (const auto& sample : {back->inner, back->renamed}) {
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->title, QStringLiteral("标题"));
        EXPECT_EQ(sample->count, 5);
        EXPECT_EQ(sample->label(), QStringLiteral("caption text"));
    }
}

TEST_F(TypeManagerSerializerTest, NullFalseAndPlainValues)
{
    const rt::XmlPtr null = manager->serialize(rt::Value::null());
    ASSERT_TRUE(null);
    EXPECT_EQ(null->toXMLString(), QStringLiteral("<null/>"));
    EXPECT_TRUE(manager->deserialize(null).isNull());
    // At the top level 0 and empty text give no element at all, whereas null gives one. A caller
    // has to allow for a null result with such values.
    EXPECT_FALSE(manager->serialize(rt::Value(0)));
    EXPECT_FALSE(manager->serialize(rt::Value("")));
    // The second argument names the element; the value itself becomes its text.
    EXPECT_EQ(manager->serialize(rt::Value(5), QStringLiteral("five"))->toXMLString(),
              QStringLiteral("<five>5</five>"));

    const auto plain = rt::PlainObject::create({{"k", rt::Value(5)}});
    const rt::XmlPtr xml = manager->serialize(rt::Value(plain));
    // Without annotations a plain object is written as a list of entries, with key and value each
    // wrapped in an element naming its type. That wrapper is why 5 reads back as a number and not
    // as text.
    EXPECT_TRUE(xml->equals(*parse("<Object><entry><key><String>k</String></key><value><int>5</int></value></entry>"
                                   "</Object>")))
        << xml->toXMLString().toStdString();
    const rt::Value back = manager->deserialize(xml);
    ASSERT_TRUE(back.is<rt::PlainObject>());
    EXPECT_EQ(back.toObject()->keys(), QStringList{QStringLiteral("k")});
    EXPECT_TRUE(back.get(QStringLiteral("k")).strictEquals(rt::Value(5)));
}

TEST_F(TypeManagerSerializerTest, ArraysOutsideDeclaredMembersKeepTheirItems)
{
    // No member declaration describes these arrays, so the types of the items, the inner array
    // included, must be recovered from the element names alone.
    const auto inner = rt::Array::of({rt::Value(1), rt::Value("two")});
    const auto outer = rt::Array::of({rt::Value(inner), rt::Value(point(1, 2))});
    const rt::XmlPtr xml = manager->serialize(rt::Value(outer));
    ASSERT_TRUE(xml);
    const rt::Value back = manager->deserialize(xml);
    const auto array = back.as<rt::Array>();
    ASSERT_TRUE(array) << xml->toXMLString().toStdString();
    ASSERT_EQ(array->length(), 2);
    const auto innerBack = array->at(0).as<rt::Array>();
    ASSERT_TRUE(innerBack);
    ASSERT_EQ(innerBack->length(), 2);
    EXPECT_TRUE(innerBack->at(0).strictEquals(rt::Value(1)));
    EXPECT_TRUE(innerBack->at(1).strictEquals(rt::Value("two")));
    ASSERT_TRUE(array->at(1).as<Point>());
    EXPECT_EQ(array->at(1).as<Point>()->y, 2);
}

TEST_F(TypeManagerSerializerTest, MissingAndEmptyMembers)
{
    // No "n" (count keeps the new instance's 0), no "level" (its default 3);
    // empty elements of object, array, plain-object and text members.
    const auto back =
        manager
            ->deserialize(parse("<sample><origin/><points/><extras/><caption/><secret>given</secret></sample>"),
                          &Sample::staticClass())
            .as<Sample>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 0);
    // No level element is present, so the annotated default of 3 replaces the 7 the instance
    // starts with. The count has no default and stays at 0.
    EXPECT_EQ(back->level, 3);
    // The markup does supply a secret, "given", but the member is skipped in both directions, so
    // the text is ignored and the default is used.
    EXPECT_EQ(back->secret, QStringLiteral("hidden"));
    // Empty and absent differ. An empty element yields a new object, an empty array or empty text
    // that is not null, while the absent tags member stays null.
    ASSERT_TRUE(back->origin);
    EXPECT_EQ(back->origin->x, 0);
    ASSERT_TRUE(back->points);
    EXPECT_EQ(back->points->length(), 0);
    ASSERT_TRUE(back->extras);
    EXPECT_EQ(back->extras->size(), 0);
    EXPECT_FALSE(back->label().isNull());
    EXPECT_TRUE(back->label().isEmpty());
    // An absent attribute reads as the empty text.
    EXPECT_FALSE(back->flag);
    EXPECT_TRUE(back->title.isEmpty());
    EXPECT_FALSE(back->tags);

    // Null members write empty elements.
    const rt::XmlPtr xml = manager->serialize(rt::Value(rt::make<Sample>()));
    EXPECT_FALSE(xml->firstChild(QStringLiteral("origin"))->hasComplexContent());
    EXPECT_FALSE(xml->firstChild(QStringLiteral("tags"))->hasComplexContent());
}

TEST_F(TypeManagerSerializerTest, XmlAwareRecordsUseTheirOwnElement)
{
    auto record = rt::make<os::kernel::data::Data>();
    // A record that manages its own XML is returned as the very element it holds, and the
    // requested name has no effect. This differs from a record nested in another object, where a
    // copy is written.
    EXPECT_EQ(manager->serialize(rt::Value(record), QStringLiteral("ignored")), record->getXML());

    const rt::XmlPtr element = parse("<data><title>read</title></data>");
    const auto back =
        manager->deserialize(element, &os::kernel::data::Data::staticClass()).as<os::kernel::data::Data>();
    ASSERT_TRUE(back);
    // Reading adopts the given element without copying it, so the caller and the record then share
    // one tree and a change made through either shows in both.
    EXPECT_EQ(back->getXML(), element);
    EXPECT_TRUE(back->readProperty(QStringLiteral("title")).looseEquals(rt::Value("read")));
}

TEST_F(TypeManagerSerializerTest, OnlySerialisableClassesAreBuiltFromElementNames)
{
    // The refusal is tried in three places: at the root, as an array item and as the value of an
    // entry. The counter is cleared first so that the check for 0 covers these reads alone.
    Unmarked::constructed = 0;
    EXPECT_EQ(readError(parse("<test.xml.Unmarked><value>1</value></test.xml.Unmarked>")),
              QStringLiteral("Couldn't resolve class test.xml.Unmarked"));
    EXPECT_EQ(readError(parse("<Array><test.xml.Unmarked/></Array>")),
              QStringLiteral("Couldn't resolve class test.xml.Unmarked"));
    EXPECT_EQ(readError(parse("<Object><entry><key><String>k</String></key>"
                              "<value><os.kernel.data.Data/></value></entry></Object>")),
              QStringLiteral("Couldn't resolve class os.kernel.data.Data"));
    // Comparing messages would not show whether an object had been made and then thrown away. The
    // count proves that the class is rejected before its constructor runs.
    EXPECT_EQ(Unmarked::constructed, 0);
    // An unknown class gives the same message as a registered one that is not marked, so the text
    // does not reveal which of the two it was.
    EXPECT_EQ(readError(parse("<nowhere.Nothing/>")), QStringLiteral("Couldn't resolve class nowhere.Nothing"));

    // A class that declared itself serialisable, and a class the caller names.
    EXPECT_EQ(manager->deserialize(parse("<test.xml.Point><x>9</x></test.xml.Point>")).as<Point>()->x, 9);
    const auto given =
        manager->deserialize(parse("<any><value>4</value></any>"), &Unmarked::staticClass()).as<Unmarked>();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->value, 4);
}

TEST_F(TypeManagerSerializerTest, FailuresAreRaised)
{
    // The element has no point child, so the default "1" is called for, and a Point cannot be made
    // from text. The error names the member's type.
    EXPECT_EQ(readError(parse("<x/>"), &BadDefault::staticClass()), QStringLiteral("Unsupported type: [class Point]"));
    EXPECT_THROW(manager->deserialize(parse("<x/>"), &Untyped::staticClass()), rt::ClassNotFoundError);

    // A container that holds itself, and elements nested past the limit.
    auto loop = rt::PlainObject::create();
    // The object now contains itself, so following its members would never end. Writing has to
    // stop with an error instead of recursing without limit.
    loop->set(QStringLiteral("self"), rt::Value(loop));
    EXPECT_THROW(manager->serialize(rt::Value(loop)), rt::ArgumentError);
    // Removes the reference to itself, which would otherwise keep the object alive after the test.
    loop->deleteKey(QStringLiteral("self"));
    QString deep;
    // The loop includes the limit, so it opens one element more than MAX_DEPTH: a limit of 3 would
    // give 4 nested arrays. The second loop closes the same number, which keeps the markup well
    // formed.
    for (int i = 0; i <= os::kernel::lang::XmlSerializer::MAX_DEPTH; ++i)
        deep += QStringLiteral("<Array>");
    for (int i = 0; i <= os::kernel::lang::XmlSerializer::MAX_DEPTH; ++i)
        deep += QStringLiteral("</Array>");
    EXPECT_THROW(manager->deserialize(rt::Xml::parse(deep)), rt::RangeError);
}

} // namespace
