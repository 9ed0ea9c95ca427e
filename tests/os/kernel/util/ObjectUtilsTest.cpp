/*
 * Checks the helpers that read, write, copy and describe objects by property name. Three small
 * classes registered with the runtime serve as subjects: one with fixed members, one that also
 * takes new names, and one whose factory refuses some arguments. Together with plain objects and
 * dictionaries they show where declared members and dynamic keys are treated differently. Several
 * helpers take a flag that widens what they may write, and the tests try them with it and without.
 */
#include "os/kernel/util/ObjectUtils.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

#include <gtest/gtest.h>

namespace objectutilstest {

// A typed class: one accessor `a`, a Boolean accessor `on`, one variable `plain`.
class Typed : public rt::Object {
    RT_OBJECT
public:
    int a() const { return m_a; }
    void setA(int a) { m_a = a; }
    bool on() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    // A bare variable with no accessor pair, so the tests can tell how the helpers treat the two
    // kinds of member.
    int plain = 0;

private:
    int m_a = 0;
    // Starts as true so that a false assigned from XML shows up as a change.
    bool m_on = true;
};

// A dynamic class with one declared accessor.
class Open : public rt::Object {
    RT_OBJECT
public:
    int a() const { return m_a; }
    void setA(int a) { m_a = a; }

private:
    int m_a = 0;
};

// Accepts a text argument only.
class Picky : public rt::Object {
    RT_OBJECT
public:
    // Stays "none" when the object was built without arguments, which is how the fallback of
    // newInstance is recognised.
    QString given = QStringLiteral("none");
};

// The helpers see only what is registered here. Accessors are declared before the variable, and
// the property list and the XML output are expected in that order.
RT_DEFINE_CLASS(Typed, "test.objectutils::Typed", b)
{
    b.base<rt::Object>()
        .property("a", &Typed::a, &Typed::setA)
        .property("on", &Typed::on, &Typed::setOn)
        .field("plain", &Typed::plain);
}

RT_DEFINE_CLASS(Open, "test.objectutils::Open", b)
{
    // The dynamic mark is what lets an undeclared name such as zz be stored on an instance.
    b.base<rt::Object>().dynamic().property("a", &Open::a, &Open::setA);
}

RT_DEFINE_CLASS(Picky, "test.objectutils::Picky", b)
{
    // The factory replaces plain construction. It accepts no argument or a text and throws for
    // anything else, so a failed construction can be provoked on purpose.
    b.base<rt::Object>().field("given", &Picky::given).factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        auto picky = rt::make<Picky>();
        if (!args.empty()) {
            if (!args[0].isString())
                throw rt::ArgumentError("a text, please");
            picky->given = args[0].toString();
        }
        return picky;
    });
}

} // namespace objectutilstest

namespace {

using namespace objectutilstest;
using os::kernel::util::ObjectUtils;
using rt::PlainObject;
using rt::Value;

// Markup on one line.
QString flat(const rt::Xml& xml)
{
    rt::Xml::Settings settings = rt::Xml::defaultSettings();
    // Pretty printing would add line breaks and indents, and the expected markup is compared as
    // one string.
    settings.prettyPrinting = false;
    return xml.toXMLString(settings);
}

Value obj(std::initializer_list<std::pair<QString, Value>> entries)
{
    return Value(PlainObject::create(entries));
}

// Results are compared as text, which keeps an absent value ("undefined") apart from a present
// null ("null").
struct ChainCase {
    const char* path;
    const char* expected; // the text form; "undefined" for absent
};

class PropertyChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(PropertyChain, WalksOnlyThroughPresentLinks)
{
    // The value 0 under z is falsy but present, so z gives 0, while z.b stops there because a
    // number has no such property. The path t.u gives the stored null, and t.u.v cannot go on
    // through it. An empty path names nothing and gives undefined.
    const Value record = obj({{"a", obj({{"b", 5}})}, {"z", 0}, {"t", obj({{"u", rt::Value::null()}})}});
    EXPECT_EQ(ObjectUtils::getPropertyChain(record, GetParam().path).toString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PropertyChain,
                         ::testing::Values(ChainCase{"a.b", "5"}, ChainCase{"a.c", "undefined"},
                                           ChainCase{"x.b", "undefined"}, ChainCase{"z", "0"},
                                           ChainCase{"z.b", "undefined"}, ChainCase{"", "undefined"},
                                           ChainCase{"t.u", "null"}, ChainCase{"t.u.v", "undefined"}));

TEST(ObjectUtils, PropertyChainsThroughTypedObjectsAndProxies)
{
    auto typed = rt::make<Typed>();
    typed->setA(3);
    const Value holder = obj({{"typed", Value(typed)}, {"list", Value(rt::ArrayList::create(rt::Array::of({7})))}});
    EXPECT_EQ(ObjectUtils::getPropertyChain(holder, "typed.a").toInt(), 3);
    // The list holds one element, the number 7, so the length is 1. It is read by name like an
    // ordinary property.
    EXPECT_EQ(ObjectUtils::getPropertyChain(holder, "list.length").toInt(), 1);
    EXPECT_TRUE(ObjectUtils::getPropertyChain(holder, "typed.nothing").isUndefined());
    // The write passes through the accessor of the shared object, so it is visible in typed itself
    // and not just in the holder.
    ObjectUtils::setPropertyChain(holder, "typed.a", 9);
    EXPECT_EQ(typed->a(), 9);
}

TEST(ObjectUtils, SetPropertyChainNeverCreatesAProperty)
{
    const Value inner = obj({});
    const Value record = obj({{"a", inner}});
    // The link a exists but b does not, so the value is dropped. The next call has no first link
    // either, and that link must not be created.
    ObjectUtils::setPropertyChain(record, "a.b", 1);
    EXPECT_FALSE(inner.has("b"));
    ObjectUtils::setPropertyChain(record, "x.b", 1);
    EXPECT_FALSE(record.has("x"));
    // Here b exists with the value 0. The write goes through, so the test is for presence and not
    // for a truthy value.
    const Value withB = obj({{"a", obj({{"b", 0}})}});
    ObjectUtils::setPropertyChain(withB, "a.b", 1);
    EXPECT_EQ(ObjectUtils::getPropertyChain(withB, "a.b").toInt(), 1);
}

TEST(ObjectUtils, SetPropertiesCopiesOntoDeclaredNamesOrAnyNameOfADynamicTarget)
{
    const Value source = obj({{"a", 1}, {"zz", 2}});
    auto typed = rt::make<Typed>();
    // The source also carries zz, which the class does not declare. It must be passed over without
    // an error.
    ObjectUtils::setProperties(Value(typed), source);
    EXPECT_EQ(typed->a(), 1);
    // The flag alone is not enough: a class that is not dynamic still gets no new name.
    ObjectUtils::setProperties(Value(typed), obj({{"a", 4}, {"zz", 2}}), true);
    EXPECT_EQ(typed->a(), 4);
    EXPECT_FALSE(typed->containsProperty("zz"));

    auto open = rt::make<Open>();
    // A dynamic target without the flag takes only declared names. The call with the flag further
    // down adds zz as well.
    ObjectUtils::setProperties(Value(open), source);
    EXPECT_FALSE(open->containsProperty("zz"));
    const Value answer = ObjectUtils::setProperties(Value(open), source, true);
    EXPECT_EQ(open->a(), 1);
    EXPECT_EQ(open->readProperty("zz").toInt(), 2);
    // The target itself comes back, not a copy.
    EXPECT_EQ(answer.objectPtr(), open.get());

    // Without a target there is nothing to return. Without a source the target comes back as it
    // was.
    EXPECT_TRUE(ObjectUtils::setProperties(Value(), source).isUndefined());
    EXPECT_EQ(ObjectUtils::setProperties(Value(open), Value()).objectPtr(), open.get());
}

TEST(ObjectUtils, MergeAndKeyQueries)
{
    // Where both objects have a key the first one wins: y stays 2 and the 3 is ignored, while x
    // and z are each taken from the one that has them.
    const Value merged = ObjectUtils::merge(obj({{"x", 1}, {"y", 2}}), obj({{"y", 3}, {"z", 4}}));
    EXPECT_EQ(merged.get("x").toInt(), 1);
    EXPECT_EQ(merged.get("y").toInt(), 2);
    EXPECT_EQ(merged.get("z").toInt(), 4);
    EXPECT_EQ(merged.objectPtr()->keys().size(), 3);

    const Value record = obj({{"a", "1"}, {"b", 2}, {"c", 1}});
    EXPECT_EQ(ObjectUtils::getPropertyName(record, 1).toString(), "a"); // loose: "1" == 1
    EXPECT_TRUE(ObjectUtils::getPropertyName(record, 3).isUndefined());
    // Collects each matching key, where getPropertyName stops at the first.
    EXPECT_EQ(ObjectUtils::getPropertyNames(record, 1)->toStringList(), QStringList({"a", "c"}));

    // Dictionary keys may be objects, so the key comes back as a value and is checked by identity.
    auto key = PlainObject::create();
    auto dictionary = rt::Dictionary::create();
    dictionary->set(Value(key), "v");
    EXPECT_EQ(ObjectUtils::getPropertyName(Value(dictionary), "v").objectPtr(), key.get());

    EXPECT_TRUE(ObjectUtils::hasOwnProperties(record));
    ObjectUtils::removeAllProperties(record);
    EXPECT_FALSE(ObjectUtils::hasOwnProperties(record));
    EXPECT_FALSE(ObjectUtils::hasOwnProperties(Value(rt::make<Typed>()))); // declared members are no keys
}

TEST(ObjectUtils, PropertyListsAndTypes)
{
    auto open = rt::make<Open>();
    open->writeProperty("k", 1);
    // For an object with dynamic keys only those are listed; the declared accessor a does not
    // appear.
    EXPECT_EQ(ObjectUtils::getProperties(Value(open)), QStringList({"k"}));
    // Accessors in declared order, then variables.
    EXPECT_EQ(ObjectUtils::getProperties(Value(rt::make<Typed>())), QStringList({"a", "on", "plain"}));
    EXPECT_EQ(ObjectUtils::getPropertyList(Value(rt::make<Typed>()))->length(), 3);

    // A type is reported for an accessor only. A variable gives the same empty text as a name that
    // does not exist, so the two cannot be told apart here.
    EXPECT_EQ(ObjectUtils::getPropertyType(Value(rt::make<Typed>()), "plain"), "");
    EXPECT_EQ(ObjectUtils::getPropertyType(Value(rt::make<Typed>()), "missing"), "");
    rt::LogCapture log;
    EXPECT_EQ(ObjectUtils::getPropertyType(Value(rt::make<Typed>()), "on"), "Boolean");
    // The lookup also logs the property name. The capture begins after the two earlier lookups, so
    // one entry is expected.
    EXPECT_EQ(log.messages(), QStringList({"on"}));

    EXPECT_TRUE(ObjectUtils::isDynamic(Value(rt::Dictionary::create())));
    EXPECT_TRUE(ObjectUtils::isDynamic(obj({})));
    EXPECT_FALSE(ObjectUtils::isDynamic(Value(rt::make<Typed>())));
    EXPECT_FALSE(ObjectUtils::isDynamic(5));
    // Arrays count as simple along with numbers, texts and Booleans; undefined, null and keyed
    // objects do not.
    for (const Value& simple : {Value(1), Value("s"), Value(false), Value(rt::Array::create())})
        EXPECT_TRUE(ObjectUtils::isSimple(simple)) << simple.toString().toStdString();
    for (const Value& other : {Value(), Value::null(), obj({}), Value(rt::Dictionary::create())})
        EXPECT_FALSE(ObjectUtils::isSimple(other));
}

TEST(ObjectUtils, TypeTestsAndClassNames)
{
    const Value typed(rt::make<Typed>());
    EXPECT_TRUE(ObjectUtils::typeOf(typed, Typed::staticClass().value()));
    // With an array one match is enough: the object is not an Open, but it is an rt::Object. A
    // class name given as text is not a class and matches nothing.
    EXPECT_TRUE(ObjectUtils::typeOf(
        typed, Value(rt::Array::of({Open::staticClass().value(), rt::Object::staticClass().value()}))));
    EXPECT_FALSE(ObjectUtils::typeOf(typed, Value(rt::Array::of({Open::staticClass().value()}))));
    EXPECT_FALSE(ObjectUtils::typeOf(typed, "test.objectutils::Typed"));

    // An instance and its class give the same name. getType keeps the double colon, getClassName
    // writes a dot, and the qualified form switches to the dot by its flag.
    EXPECT_EQ(ObjectUtils::getType(typed), "test.objectutils::Typed");
    EXPECT_EQ(ObjectUtils::getType(Typed::staticClass().value()), "test.objectutils::Typed");
    EXPECT_EQ(ObjectUtils::getClassName(typed), "test.objectutils.Typed");
    EXPECT_EQ(ObjectUtils::getFullyQualifiedClassName(typed), "test.objectutils::Typed");
    EXPECT_EQ(ObjectUtils::getFullyQualifiedClassName(typed, true), "test.objectutils.Typed");
    EXPECT_EQ(ObjectUtils::getClassNameWithoutPackage(typed), "Typed");
    EXPECT_EQ(ObjectUtils::getClassNameWithoutPackage(Value(rt::Array::create())), "Array");
    EXPECT_TRUE(ObjectUtils::getClassNameWithoutPackage(Value()).isNull());
}

TEST(ObjectUtils, NewInstanceFallsBackToNoArgumentsButNotPastAFailedLookup)
{
    // Lookup by name goes through the class registry, so the class has to be registered before the
    // first call.
    rt::registerClasses<Picky>();
    auto byName = std::dynamic_pointer_cast<Picky>(ObjectUtils::newInstance("test.objectutils.Picky", {"x"}));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->given, "x");
    // The factory refuses the number 5, so the instance is built again without arguments and keeps
    // "none".
    auto rejected = std::dynamic_pointer_cast<Picky>(ObjectUtils::newInstance(Picky::staticClass().value(), {5}));
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->given, "none");
    // The fallback covers a failed construction only. A name that leads to no class still raises
    // its error.
    EXPECT_THROW(ObjectUtils::newInstance("test.objectutils.Nowhere"), rt::ClassNotFoundError);
}

TEST(ObjectUtils, GetXmlWritesOneElementPerPropertyAfterExistingChildren)
{
    // An element without content turns into an empty text, so this alone does not show that one
    // was made; the checks below look at its name and its children.
    EXPECT_EQ(ObjectUtils::getXML(obj({})).toString(), "");
    const auto empty = ObjectUtils::getXML(obj({})).as<rt::Xml>();
    EXPECT_EQ(empty->localName(), "data");
    EXPECT_EQ(empty->childCount(), 0);

    auto properties = rt::Xml::parse("<properties><old>1</old></properties>");
    auto nested = rt::Xml::parse("<n a=\"1\"/>");
    const Value record = obj({{"title", "Hello"}, {"count", 3}, {"node", Value(nested)}, {"none", Value::null()}});
    // New elements go behind the existing old one, in the order of the record. An XML value is
    // nested inside the element of its key, and a null gives an empty element.
    ObjectUtils::getXML(record, Value(properties));
    EXPECT_EQ(
        flat(*properties),
        "<properties><old>1</old><title>Hello</title><count>3</count><node><n a=\"1\"/></node><none/></properties>");
    EXPECT_EQ(nested->parent(), nullptr); // the record keeps its own node

    auto typed = rt::make<Typed>();
    typed->setA(2);
    // The second argument can also be a name, which is then used for a new root element instead of
    // "data".
    const auto named = ObjectUtils::getXML(Value(typed), "typed").as<rt::Xml>();
    EXPECT_EQ(flat(*named), "<typed><a>2</a><on>true</on><plain>0</plain></typed>");
}

TEST(ObjectUtils, SetXmlAssignsTheDirectTextOfEachChildElement)
{
    const Value record = obj({});
    // The flag allows names the record does not have yet. The element b contains a child but no
    // text of its own, so it yields an empty text and not undefined.
    ObjectUtils::setXML(record, Value(rt::Xml::parse("<x><a>1</a><b><c/></b><a>2</a></x>")), true);
    EXPECT_EQ(record.get("a").toString(), "2"); // a later element wins
    EXPECT_TRUE(record.get("b").isString());
    EXPECT_EQ(record.get("b").toString(), "");

    auto typed = rt::make<Typed>();
    // The texts are converted to the type of the member: "7" becomes a number and "false" the
    // Boolean false, not true as a non-empty text might. The unknown zz is skipped despite the
    // flag, because the class is not dynamic.
    ObjectUtils::setXML(Value(typed), Value(rt::Xml::parse("<x><a>7</a><on>false</on><zz>1</zz></x>")), true);
    EXPECT_EQ(typed->a(), 7);
    EXPECT_FALSE(typed->on());
    EXPECT_FALSE(typed->containsProperty("zz"));

    const Value untouched = obj({});
    // Without the flag a name that the target lacks is skipped, even on a plain object.
    ObjectUtils::setXML(untouched, Value(rt::Xml::parse("<x><a>1</a></x>")));
    EXPECT_FALSE(untouched.has("a"));
}

TEST(ObjectUtils, CloneIsADeepCopyOfTheSameClass)
{
    // Falsy values such as 0, an empty text and null are not copied but answered with undefined,
    // so a caller cannot clone them and expect the same value back.
    EXPECT_TRUE(ObjectUtils::clone(0).isUndefined());
    EXPECT_TRUE(ObjectUtils::clone("").isUndefined());
    EXPECT_TRUE(ObjectUtils::clone(Value::null()).isUndefined());

    auto typed = rt::make<Typed>();
    typed->setA(5);
    typed->plain = 8;
    const Value copy = ObjectUtils::clone(Value(typed));
    auto copied = copy.as<Typed>();
    ASSERT_TRUE(copied);
    // These are pointers, so this checks for a separate object; the values below show that
    // accessor state and the variable were both carried over.
    EXPECT_NE(copied, typed);
    EXPECT_EQ(copied->a(), 5);
    EXPECT_EQ(copied->plain, 8);

    const Value inner = obj({{"k", 1}});
    const Value record = obj({{"inner", inner}, {"list", Value(rt::Array::of({1, 2}))}});
    const Value deep = ObjectUtils::clone(record);
    // The nested object must be a new one too, or a change to the copy would reach the original.
    EXPECT_NE(deep.get("inner").objectPtr(), inner.objectPtr());
    EXPECT_EQ(deep.get("inner").get("k").toInt(), 1);
    EXPECT_EQ(deep.get("list").get("length").toInt(), 2);
}

TEST(ObjectUtils, CloneKeepsAnAliasAClassAlreadyTravelsUnder)
{
    // The alias is set before cloning, and clone must not replace it with another. The registry is
    // one shared instance and nothing here removes the alias, so it stays for tests that run later
    // in the same process.
    rt::ClassRegistry::instance().registerClassAlias("server.Open", Open::staticClass());
    ObjectUtils::clone(Value(rt::make<Open>()));
    EXPECT_EQ(rt::ClassRegistry::instance().aliasOf(Open::staticClass()), "server.Open");
}

} // namespace
