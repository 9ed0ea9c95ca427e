/*
 * Checks Amf3::encode, decode and clone against AMF3 bytes written as hex text. Values pass
 * through the helpers in both directions: a value is built and encoded, or bytes are decoded and
 * encoded again, and the two hex strings are compared. The fixture registers the class aliases
 * before the tests run, because typed objects travel under those names. Further tests cover
 * identity of shared objects, malformed and truncated input, the nesting limit, and graphs that
 * refer to themselves. These last use weak pointers to see that a decoded cycle is freed once its
 * root is let go.
 */
#include "rt/amf/Amf3.h"

#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/data/Amf3ReferenceVectors.h"
#include "rt/dates/Date.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace amf3test {

using rt::Amf3;
using rt::Value;

// A class without dynamic members, so decoded names it does not declare have nowhere to go. Its
// alias, com.example.Person, differs from its class name, which lets the tests tell which of the
// two is in use.
class Person final : public rt::Object {
    RT_OBJECT
public:
    Person() = default;
    Person(QString n, int a) : name(std::move(n)), age(a) {}
    QString name;
    int age = 0;
};

RT_DEFINE_CLASS(Person, "test.amf::Person", b)
{
    // The order of the fields is part of the expected bytes: name comes before age both in the
    // traits and in the values. Swapping them would break the hand-encoded vectors.
    b.base<rt::Object>().field("name", &Person::name).field("age", &Person::age);
}

// A dynamic typed record with object fields, a transient field and a
// read-only accessor (neither of the last two travels).
class Record final : public rt::Object {
    RT_OBJECT
public:
    int id = 0;
    std::shared_ptr<rt::Date> when;
    // The clone test points this at the same Date as when, to show that one object held twice
    // stays one object in the copy.
    std::shared_ptr<rt::Date> again;
    // An owning pointer, so records linked in a circle by test code keep each other alive until
    // one link is reset.
    std::shared_ptr<Record> child;
    QString cache;
    QString label() const { return QStringLiteral("fixed"); }
};

RT_DEFINE_CLASS(Record, "test.amf::Record", b)
{
    // dynamic() lets a Record take undeclared names such as "note" in the clone test. The
    // annotation comes directly after cache and is meant for that field, so its place in the chain
    // matters.
    b.base<rt::Object>()
        .dynamic()
        .field("id", &Record::id)
        .field("when", &Record::when)
        .field("again", &Record::again)
        .field("child", &Record::child)
        .field("cache", &Record::cache)
        .annotate("Transient")
        .property("label", &Record::label);
}

// Writes its own body instead of having its fields listed in the traits. The bytes carry no member
// names, so writer and reader must agree on the order by themselves.
class Point final : public rt::Object, public rt::IExternalizable {
    RT_OBJECT
public:
    Point() = default;
    Point(int px, int py, Value l) : x(px), y(py), label(std::move(l)) {}
    int x = 0;
    int y = 0;
    Value label;

    void writeExternal(rt::IDataOutput& output) const override
    {
        // Each coordinate takes four plain bytes, so 1 becomes 00000001 rather than the one-byte
        // form 01 that an integer value has after its marker.
        output.writeInt(x);
        output.writeInt(y);
        // Going through the stream's writeObject lets the label use the string and object tables
        // of the enclosing message, so a repeated label shrinks to a reference.
        output.writeObject(label);
    }
    void readExternal(rt::IDataInput& input) override
    {
        // Must mirror writeExternal exactly: x, y, then label. A changed order would read bytes of
        // one member as another and leave the stream at the wrong place for whatever follows.
        x = input.readInt();
        y = input.readInt();
        label = input.readObject();
    }
};

RT_DEFINE_CLASS(Point, "test.amf::Point", b)
{
    b.base<rt::Object>()
        .implements<rt::IExternalizable>()
        .field("x", &Point::x)
        .field("y", &Point::y)
        .field("label", &Point::label);
}

// Externalizable, but never given an alias.
class Loose final : public rt::Object, public rt::IExternalizable {
    RT_OBJECT
public:
    void writeExternal(rt::IDataOutput&) const override {}
    void readExternal(rt::IDataInput&) override {}
};

RT_DEFINE_CLASS(Loose, "test.amf::Loose", b)
{
    b.base<rt::Object>().implements<rt::IExternalizable>();
}

// Hex text, blanks between the parts of a value allowed.
QByteArray bytes(const char* hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, which is what makes the blanks
    // harmless.
    return QByteArray::fromHex(hex);
}

std::string normal(const char* hex)
{
    // Goes to bytes and back to drop the blanks and settle on lower case, the same form hexOf
    // yields, so that the two can be compared as strings.
    return bytes(hex).toHex().toStdString();
}

std::string hexOf(const Value& value)
{
    return Amf3::encode(value).toHex().toStdString();
}

Value array(std::initializer_list<Value> items)
{
    return Value(rt::Array::of(items));
}

Value object(std::initializer_list<std::pair<QString, Value>> entries)
{
    return Value(rt::PlainObject::create(entries));
}

class Amf3Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The registry is reached through a shared instance, so registering once for the suite is
        // enough. Point needs its alias to be written at all, as the Loose case shows by failing
        // without one.
        auto& registry = rt::ClassRegistry::instance();
        registry.registerClassAlias(QStringLiteral("com.example.Person"), Person::staticClass());
        registry.registerClassAlias(QStringLiteral("com.example.Record"), Record::staticClass());
        registry.registerClassAlias(QStringLiteral("ext.Point"), Point::staticClass());
    }
};

// The values behind the independent implementation's vectors.
std::map<std::string, std::function<Value()>> referenceValues()
{
    // Factories rather than finished values, so each call builds a fresh graph. The keys must
    // equal the names in REFERENCE, through which the test looks them up.
    return {
        {"int_0", [] { return Value(0); }},
        {"int_127", [] { return Value(127); }},
        {"int_128", [] { return Value(128); }},
        {"int_16383", [] { return Value(16383); }},
        {"int_16384", [] { return Value(16384); }},
        {"int_2097151", [] { return Value(2097151); }},
        {"int_2097152", [] { return Value(2097152); }},
        {"int_max29", [] { return Value(Amf3::INT_MAX_29); }},
        {"int_min29", [] { return Value(Amf3::INT_MIN_29); }},
        {"int_minus1", [] { return Value(-1); }},
        {"int_over29", [] { return Value(Amf3::INT_MAX_29 + 1); }},
        {"int_under29", [] { return Value(Amf3::INT_MIN_29 - 1); }},
        {"double_1_5", [] { return Value(1.5); }},
        {"double_neg_0_1", [] { return Value(-0.1); }},
        {"double_1e300", [] { return Value(1e300); }},
        {"double_inf", [] { return Value(std::numeric_limits<double>::infinity()); }},
        {"str_empty", [] { return Value(QStringLiteral("")); }},
        {"str_ascii", [] { return Value("hello"); }},
        {"str_cjk", [] { return Value(QString::fromUtf8("城市广播，你好")); }},
        {"str_emoji", [] { return Value(QString::fromUtf8("a😀b")); }},
        {"array_constants",
         [] {
             return array({Value::null(), Value(), true, false});
         }},
        {"array_string_ref",
         [] {
             return array({"hello", "hello"});
         }},
        {"object_dynamic",
         [] {
             return object({{"a", 1}, {"b", "x"}});
         }},
        {"object_refs",
         [] {
             // Both members hold the same object, not two equal ones. The second must therefore be
             // written as a reference.
             const Value o = object({{"id", 1}});
             return object({{"ref1", o}, {"ref2", o}});
         }},
        {"date_epoch", [] { return Value(rt::Date::create(0)); }},
        {"date_refs",
         [] {
             const Value d(rt::Date::create(1700000000123.0));
             return array({d, d});
         }},
        {"array_mixed",
         [] {
             // Combines numbered elements with a named key, so both the dense and the associative
             // part of an array are written.
             const Value a = array({1, 2, 3});
             a.set(QStringLiteral("Key"), Value("Value"));
             return a;
         }},
        {"nested",
         [] {
             return object({{"list", array({object({{"name", "a"}}), object({{"name", "b"}})})},
                            {"title", Value(QString::fromUtf8("城市"))}});
         }},
        {"bytearray", [] { return Value(rt::ByteArray::create(bytes("0102ff"))); }},
        {"astro_typed_person", [] { return Value(rt::make<Person>(QStringLiteral("Li"), 30)); }},
        {"astro_sealed_anonymous",
         [] {
             return object({{"a", 1.0}, {"b", "x"}, {"c", "x"}});
         }},
        {"astro_date", [] { return Value(rt::Date::create(1700000000123.0)); }},
        {"astro_xml", [] { return Value(rt::Xml::parse(QStringLiteral("<a>b</a>"))); }},
        {"astro_xml_document", [] { return Value(rt::Xml::parse(QStringLiteral("<a>b</a>"))); }},
        {"astro_string_cjk", [] { return Value(QString::fromUtf8("城市广播")); }},
    };
}

TEST_F(Amf3Test, MatchesTheIndependentImplementationBothWays)
{
    const auto values = referenceValues();
    for (const auto& vector : amf3vectors::REFERENCE) {
        const auto found = values.find(vector.name);
        // Stops the test before found is dereferenced when a vector has no matching factory.
        ASSERT_NE(found, values.end()) << vector.name;
        // An exact vector must be reproduced byte for byte. For the others, the encoding of the
        // value built here is the yardstick: the foreign bytes, once decoded, must encode to the
        // same result, even if they were laid out differently.
        const std::string expected = vector.exact ? std::string(vector.hex) : hexOf(found->second());
        if (vector.exact) {
            EXPECT_EQ(hexOf(found->second()), expected) << vector.name;
        }
        EXPECT_EQ(hexOf(Amf3::decode(bytes(vector.hex))), expected) << vector.name;
    }
    // The loop proves that each vector has a factory; equal sizes guard the other direction, so a
    // factory whose vector is absent does not go unnoticed.
    EXPECT_EQ(values.size(), std::size(amf3vectors::REFERENCE));
}

// Encoded by hand from the format's rules: traits, string and object
// references, externalizable traits, vectors, dictionaries, XML.
TEST_F(Amf3Test, MatchesHandEncodedVectorsBothWays)
{
    const auto point = [](int x, int y, Value label) { return Value(rt::make<Point>(x, y, std::move(label))); };
    // Each hex text serves both as the expected encoding and as decoder input. The number cases
    // turn on the 29-bit range: 5u fits and is written as 0405, while 0x10000000 is one above the
    // largest such integer and is written as a double behind marker 05.
    const std::vector<std::tuple<const char*, std::function<Value()>, const char*>> cases = {
        {"traits reference",
         [] {
             // The first Person spells out its traits: 23 means two sealed members, 25 a name of
             // 18 bytes. The second has only 01 in that place, a reference to traits 0, followed
             // directly by its values.
             return array({Value(rt::make<Person>(QStringLiteral("Li"), 30)),
                           Value(rt::make<Person>(QString::fromUtf8("王"), -5))});
         },
         "090501 0a23 25636f6d2e6578616d706c652e506572736f6e 096e616d65 07616765 06054c69 041e 0a01 0607e78e8b "
         "04fffffffb"},
        {"empty string is never a reference",
         [] {
             // An empty string is written as length 0, the byte 01, each time. It takes no slot in
             // the string table, so later reference numbers must not count it.
             return array({"", ""});
         },
         "09050106010601"},
        {"key and value share the string table",
         [] {
             // The key enters the string table as entry 0, so the equal value after marker 06 is
             // just 00.
             return object({{"hello", "hello"}});
         },
         "0a0b010b68656c6c6f060001"},
        {"dictionary",
         [] {
             auto d = rt::Dictionary::create();
             d->set(Value("k"), Value(1));
             return Value(d);
         },
         "110300 06036b 0401"},
        {"dictionary with an object key",
         [] {
             // The argument true shows up as the byte 01 after the entry count, where the previous
             // case has 00.
             auto d = rt::Dictionary::create(true);
             d->set(object({}), Value(1));
             return Value(d);
         },
         "110301 0a0b0101 0401"},
        {"vector of int",
         [] {
             // Elements are fixed four-byte numbers without markers: after 05 for two elements and
             // a flag byte 00 come 00000001 and fffffffe.
             return Value(rt::Vector::create("int", {1, -2}));
         },
         "0d050000000001fffffffe"},
        {"vector of uint",
         [] {
             // Vector elements are not bound to the 29-bit range, so 0xffffffff stays an integer
             // here although it would become a double as a value on its own.
             return Value(rt::Vector::create("uint", {1u, 0xffffffffu}));
         },
         "0e050000000001ffffffff"},
        {"vector of Number", [] { return Value(rt::Vector::create("Number", {0.5})); }, "0f03003fe0000000000000"},
        {"vector of String",
         [] {
             // The element type name goes into the string table first as entry 0. The first "a" is
             // therefore entry 1, and the second is written as 02, which is 1 shifted left past
             // the inline bit.
             return Value(rt::Vector::create("String", {"a", "a"}));
         },
         "100500 0d537472696e67 060361 0602"},
        {"vector of a typed class travels under its alias",
         [] {
             // The alias is written once as the element type. The traits of the element then name
             // their class with 00, a reference to that same string.
             return Value(rt::Vector::create("test.amf::Person", {Value(rt::make<Person>(QStringLiteral("Li"), 30))}));
         },
         "100300 25636f6d2e6578616d706c652e506572736f6e 0a2300096e616d6507616765 06054c69041e"},
        {"externalizable, then its traits by reference",
         [point] {
             // 07 marks inline externalizable traits. The second point refers to them with 01, and
             // its label 0602 points to string 1, since "ext.Point" took entry 0 and "hello" entry
             // 1.
             return array({point(1, 2, Value("hello")), point(3, 4, Value("hello"))});
         },
         "090501 0a0713 6578742e506f696e74 0000000100000002 060b68656c6c6f 0a01 0000000300000004 0602"},
        {"xml", [] { return Value(rt::Xml::parse(QStringLiteral("<a>b</a>"))); }, "0b11 3c613e623c2f613e"},
        {"invalid date", [] { return Value(rt::Date::create(std::nan(""))); }, "08017ff8000000000000"},
        {"uint in range is an integer", [] { return Value(5u); }, "0405"},
        {"uint out of range is a double", [] { return Value(0x10000000u); }, "0541b0000000000000"},
        {"negative zero", [] { return Value(-0.0); }, "058000000000000000"},
        {"holes of an array are undefined",
         [] {
             // Setting index 2 makes the length 3, written as 07. Indexes 0 and 1 were never set
             // and go out as two 00 bytes.
             auto a = rt::Array::create();
             a->setAt(2, Value("x"));
             return Value(a);
         },
         "0907010000 060378"},
    };
    for (const auto& [name, make, hex] : cases) {
        EXPECT_EQ(hexOf(make()), normal(hex)) << name;
        EXPECT_EQ(hexOf(Amf3::decode(bytes(hex))), normal(hex)) << name;
    }
}

TEST_F(Amf3Test, DecodedValuesHaveTheirTypesAndSharedReferences)
{
    const auto person =
        Amf3::decode(bytes("0a2325636f6d2e6578616d706c652e506572736f6e096e616d650761676506054c69041e")).as<Person>();
    ASSERT_TRUE(person);
    EXPECT_EQ(person->name, QStringLiteral("Li"));
    EXPECT_EQ(person->age, 30);

    // The root is object 0 and the value of ref1 is object 1, so the bytes 0a02 under ref2 must
    // yield the very same object, not an equal copy.
    const Value refs = Amf3::decode(bytes("0a0b0109726566310a0105696404010109726566320a0201"));
    EXPECT_TRUE(refs.is<rt::PlainObject>());
    EXPECT_EQ(refs.get("ref1").objectPtr(), refs.get("ref2").objectPtr());

    // Dates share the object table with arrays: the array is entry 0, the date entry 1, and 0802
    // refers back to it.
    const Value dates = Amf3::decode(bytes("09050108014278bcfe5687b0000802"));
    EXPECT_EQ(dates.get("0").objectPtr(), dates.get("1").objectPtr());
    EXPECT_EQ(dates.get("0").as<rt::Date>()->time(), 1700000000123.0);

    EXPECT_EQ(Amf3::decode(bytes("04bfffffff")).kind(), Value::Kind::Int);
    // The four bytes give 0x10000000, which is the sign bit of a 29-bit number, so the result is
    // negative: -268435456. The line before has the largest positive pattern, 0x0fffffff.
    EXPECT_EQ(Amf3::decode(bytes("04c0808000")).toInt(), Amf3::INT_MIN_29);
    EXPECT_EQ(Amf3::decode(bytes("0601")).toString(), QStringLiteral(""));
    // QString tells null from empty, and comparing it with "" does not show the difference. A
    // decoded empty string must be the non-null kind.
    EXPECT_FALSE(Amf3::decode(bytes("0601")).stringValue().isNull());

    const auto vector =
        Amf3::decode(bytes("100300 25636f6d2e6578616d706c652e506572736f6e 0a2300096e616d6507616765 06054c69041e"))
            .as<rt::Vector>();
    ASSERT_TRUE(vector);
    // The bytes name the element type by its alias, yet the vector reports the registered class
    // name.
    EXPECT_EQ(vector->qualifiedClassName(), QStringLiteral("Vector.<test.amf::Person>"));

    // The old XML document marker reads as XML too.
    const auto xml = Amf3::decode(bytes("0711 3c613e623c2f613e")).as<rt::Xml>();
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->toXMLString(), QStringLiteral("<a>b</a>"));

    // A sparse array: index keys of the associative part become elements.
    const auto sparse = Amf3::decode(bytes("0903 0333 060378 0b6c6162656c 060379 01 0601")).as<rt::Array>();
    ASSERT_TRUE(sparse);
    // The one dense element is the empty string at index 0. The key "3" puts "x" at index 3, which
    // stretches the length to 4 and leaves 1 and 2 undefined, while "label" stays a named
    // property.
    EXPECT_EQ(sparse->length(), 4);
    EXPECT_EQ(sparse->at(0).toString(), QStringLiteral(""));
    EXPECT_TRUE(sparse->at(1).isUndefined());
    EXPECT_EQ(sparse->at(3).toString(), QStringLiteral("x"));
    EXPECT_EQ(sparse->readProperty("label").toString(), QStringLiteral("y"));
}

TEST_F(Amf3Test, UnknownAliasIsKeptAndSentBack)
{
    // Sealed "a" and dynamic "b" under an alias no class is registered for.
    const char* hex = "0a1b 1b6e6f2e737563682e436c617373 0361 0405 0362 0604 01";
    // The traits byte 1b stands for one sealed member plus dynamic ones. The value of b is 0604,
    // string 2: the alias is entry 0, "a" entry 1 and the key "b" entry 2.
    const Value value = Amf3::decode(bytes(hex));
    const auto record = value.as<rt::TypedObject>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(value.is<rt::PlainObject>());
    EXPECT_EQ(record->alias(), QStringLiteral("no.such.Class"));
    // Remembering which names were sealed is what allows the same traits to be written again;
    // without it, "a" would go out as a dynamic member and the bytes would differ.
    EXPECT_EQ(record->sealedNames(), QStringList{QStringLiteral("a")});
    EXPECT_EQ(record->get("a").toInt(), 5);
    EXPECT_EQ(record->get("b").toString(), QStringLiteral("b"));
    EXPECT_EQ(hexOf(value), normal(hex));
}

TEST_F(Amf3Test, MembersTheClassCannotTakeAreDropped)
{
    // A Person with an extra sealed "zzz" and a dynamic "extra": Person is sealed.
    const Value value = Amf3::decode(bytes("0a3b 25636f6d2e6578616d706c652e506572736f6e 096e616d65 037a 07616765 "
                                           "06054c69 0401 0402 0b6578747261 0403 01"));
    const auto person = value.as<Person>();
    ASSERT_TRUE(person);
    EXPECT_EQ(person->name, QStringLiteral("Li"));
    // Sealed values arrive in the order of the traits: "Li", 1 for zzz, 2 for age. The value of
    // zzz must still be read before it is dropped, or age would end up as 1.
    EXPECT_EQ(person->age, 2);
    EXPECT_FALSE(person->hasOwnProperty(QStringLiteral("extra")));
}

TEST_F(Amf3Test, CloneCopiesTheGraphWithItsSharing)
{
    auto original = rt::make<Record>();
    original->id = 7;
    original->when = rt::Date::create(1000);
    original->again = original->when;
    original->cache = QStringLiteral("not sent");
    original->child = rt::make<Record>();
    original->child->child = original; // a cycle
    original->writeProperty(QStringLiteral("note"), Value(QString::fromUtf8("动态")));

    // The copy has to match in shape but not in identity: new objects throughout, with one Date
    // for both when and again, and the cycle leading back to the copy instead of the original.
    const auto copy = Amf3::clone(Value(original)).as<Record>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->id, 7);
    ASSERT_TRUE(copy->when);
    EXPECT_NE(copy->when, original->when);
    EXPECT_EQ(copy->when, copy->again);
    EXPECT_EQ(copy->when->time(), 1000);
    ASSERT_TRUE(copy->child);
    EXPECT_EQ(copy->child->child, copy);
    // A field that does not travel keeps the default of the newly made Record, here a null string,
    // rather than the text set on the original.
    EXPECT_TRUE(copy->cache.isNull());
    EXPECT_EQ(copy->readProperty(QStringLiteral("note")).toString(), QString::fromUtf8("动态"));

    // The original record and its child own each other through shared_ptr, so their counts would
    // not reach zero without cutting a link by hand.
    original->child->child.reset();
    copy->child->child.reset();
}

TEST_F(Amf3Test, ExternalizableObjectsShareTheTablesOfTheStream)
{
    // One object becomes the label of two points. It passes through writeExternal and readExternal
    // twice, and the pointer comparison below fails if either point worked with tables of its own.
    const Value shared = object({{"k", 1}});
    const auto points =
        Amf3::clone(array({Value(rt::make<Point>(1, 2, shared)), Value(rt::make<Point>(3, 4, shared))}));
    const auto first = points.get("0").as<Point>();
    const auto second = points.get("1").as<Point>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->x, 3);
    EXPECT_EQ(second->y, 4);
    EXPECT_EQ(first->label.get("k").toInt(), 1);
    EXPECT_EQ(first->label.objectPtr(), second->label.objectPtr());

    EXPECT_THROW(Amf3::encode(Value(rt::make<Loose>())), rt::AmfError);
}

TEST_F(Amf3Test, MalformedInputRaisesAmfError)
{
    // The "huge" cases announce far more than the input holds: 06bfffffff claims a string of
    // 134217727 bytes with a single byte behind it. An externalizable alias without a class must
    // fail, because no one else knows how long its body is, whereas an ordinary unknown alias can
    // be kept.
    const struct {
        const char* what;
        const char* hex;
    } cases[] = {
        {"unknown marker", "12"},
        {"string reference beyond the table", "0602"},
        {"object reference beyond the table", "0a00"},
        {"traits reference beyond the table", "0a05"},
        {"huge string", "06bfffffff41"},
        {"huge array", "09bfffffff01"},
        {"huge int vector", "0dbfffffff00"},
        {"huge object vector", "10bfffffff0001"},
        {"huge byte array", "0cbfffffff"},
        {"huge dictionary", "11bfffffff00"},
        {"huge sealed count", "0afffffffb01"},
        {"sparse index far beyond the elements", "0901 15 34323934393637323934 0601 01"},
        {"bytes after the value", "0101"},
        {"bytes after a value that holds itself", "090301 0900 01"},
        {"bytes after an array whose key holds it", "0901 0373 0900 01 01"},
        {"externalizable alias without class", "0a07077a7a7a"},
        {"alias of a class that is not externalizable", "0a0725636f6d2e6578616d706c652e506572736f6e"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Amf3::decode(bytes(c.hex)), rt::AmfError) << c.what;
    // Stands apart from the table because it is expected as rt::Error, not specifically as
    // AmfError. The length 05 is right for the two bytes; it is the text "<a" that cannot be
    // parsed.
    EXPECT_THROW(Amf3::decode(bytes("0b05 3c61")), rt::Error) << "malformed XML";
}

TEST_F(Amf3Test, TruncatedAndGarbledInputRaisesErrorsOnly)
{
    std::vector<QByteArray> samples;
    for (const auto& vector : amf3vectors::REFERENCE)
        samples.push_back(bytes(vector.hex));
    // Adds an externalizable object with nested content, a vector, a dictionary and a typed
    // record, so that their reading code is cut and garbled as well.
    samples.push_back(Amf3::encode(
        array({Value(rt::make<Point>(1, 2, object({{"a", array({1})}}))), Value(rt::Vector::create("Number", {1.5})),
               Value(rt::Dictionary::create()), Value(rt::make<Record>())})));

    for (const QByteArray& sample : samples) {
        // Takes each proper prefix, beginning with the empty input at n = 0. The full length is
        // left out because that one decodes.
        for (qsizetype n = 0; n < sample.size(); ++n)
            EXPECT_THROW(Amf3::decode(sample.left(n)), rt::Error) << sample.toHex().constData() << " cut at " << n;
        // Every byte replaced by a few telling values: an error or a value, never a crash.
        for (qsizetype at = 0; at < sample.size(); ++at) {
            // The values go for the edges of the variable-length numbers: 80 and ff have the
            // continuation bit set and draw in following bytes, 7f is the largest single byte, and
            // 00 and 02 read as references where an inline bit is expected.
            for (const char replacement : {'\x00', '\x01', '\x02', '\x7f', '\x80', '\xff'}) {
                QByteArray garbled = sample;
                garbled[at] = replacement;
                // Both outcomes are accepted since a changed byte may still form a valid value. An
                // exception of another type is not caught here and fails the test.
                try {
                    Amf3::decode(garbled);
                } catch (const rt::Error&) {
                }
            }
        }
    }
}

TEST_F(Amf3Test, NestingIsBoundedBothWays)
{
    // Each 090301 opens an array with one element and no named keys, and the closing 01 is null.
    // Depth 2 gives 09 03 01 09 03 01 01.
    const auto nestedBytes = [](int depth) {
        QByteArray out;
        for (int i = 0; i < depth; ++i)
            out += bytes("090301");
        return out + bytes("01");
    };
    EXPECT_NO_THROW(Amf3::decode(nestedBytes(Amf3::MAX_DEPTH)));
    EXPECT_THROW(Amf3::decode(nestedBytes(Amf3::MAX_DEPTH + 1)), rt::AmfError);

    // Builds from the inside out, wrapping the leaf once per level, so it matches nestedBytes of
    // the same depth when the leaf is null.
    const auto nestedValue = [](int depth, Value leaf) {
        for (int i = 0; i < depth; ++i)
            leaf = array({leaf});
        return leaf;
    };
    EXPECT_EQ(Amf3::encode(nestedValue(Amf3::MAX_DEPTH, Value::null())), nestedBytes(Amf3::MAX_DEPTH));
    EXPECT_THROW(Amf3::encode(nestedValue(Amf3::MAX_DEPTH + 1, Value::null())), rt::AmfError);
    // What the reader accepts, the writer writes: leaves that are no containers do not count.
    const Value deepDate = nestedValue(Amf3::MAX_DEPTH, Value(rt::Date::create(0)));
    EXPECT_EQ(Amf3::encode(Amf3::decode(Amf3::encode(deepDate))), Amf3::encode(deepDate));
}

TEST_F(Amf3Test, DroppedMembersThatHoldThemselvesAreReleased)
{
    // {a: x, a: 1} where x = [x]: the repeated key leaves x holding only itself.
    const Value value = Amf3::decode(bytes("0a0b01 0361 0903 01 0902 00 0401 01"));
    EXPECT_EQ(value.get("a").toInt(), 1);
    // The same through a dictionary entry replaced by a later one.
    const auto dictionary = Amf3::decode(bytes("1105 00 0603 6b 0903 01 0902 0600 0401")).as<rt::Dictionary>();
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->get(Value("k")).toInt(), 1);
}

TEST_F(Amf3Test, SelfReferenceRoundTrips)
{
    // 0a00 refers to object 0 while that object is still being read. The reader must therefore
    // enter an object in its table before reading the members.
    const char* hex = "0a0b01 0973656c66 0a00 01";
    const Value value = Amf3::decode(bytes(hex));
    EXPECT_EQ(value.get("self").objectPtr(), value.objectPtr());
    EXPECT_EQ(hexOf(value), normal(hex));
}

// Two records that are each other's child, as a server sends entities linked
// both ways.
QByteArray linkedRecords()
{
    auto parent = rt::make<Record>();
    auto child = rt::make<Record>();
    parent->id = 1;
    child->id = 2;
    parent->child = child;
    child->child = parent;
    // Has to come before the reset, while the link back still exists. The reset then lets both
    // records be freed; the bytes keep the cycle as a reference.
    const QByteArray encoded = Amf3::encode(Value(parent));
    child->child.reset();
    return encoded;
}

// Decoded graphs that refer to themselves, and whether the member that closes
// the cycle reads back as the object it refers to.
struct CyclicCase {
    const char* name;
    // Used as decoder input and as the expected result of encoding again, so it must be in exactly
    // the form the writer produces.
    QByteArray bytes;
    std::function<bool(const Value&)> readsBack;
};

bool same(const Value& a, const Value& b)
{
    // Identity, not equality of content. Checking isObject first makes a closing link that came
    // back as null or undefined fail.
    return a.isObject() && a.objectPtr() == b.objectPtr();
}

std::vector<CyclicCase> cyclicCases()
{
    // The closing reference is to object 0 where the root is part of the cycle. In the last case
    // the root array is 0 and the object inside it is 1, hence 0a02, which covers a cycle the root
    // merely holds.
    return {
        {"object holding itself", bytes("0a0b01 0973656c66 0a00 01"),
         [](const Value& v) { return same(v.get("self"), v); }},
        {"array holding itself", bytes("0903 01 0900"), [](const Value& v) { return same(v.get("0"), v); }},
        {"dictionary keyed by itself", bytes("1103 00 1100 0401"),
         [](const Value& v) {
             const rt::ValueList keys = v.as<rt::Dictionary>()->keyValues();
             return keys.size() == 1 && same(keys[0], v);
         }},
        {"records linked both ways", linkedRecords(),
         [](const Value& v) { return same(v.get("child").get("child"), v); }},
        {"externalizable labelled with itself", bytes("0a07 13 6578742e506f696e74 00000001 00000002 0a00"),
         [](const Value& v) { return same(v.as<Point>()->label, v); }},
        {"cycle below the root", bytes("0903 01 0a0b01 0973656c66 0a02 01"),
         [](const Value& v) { return same(v.get("0").get("self"), v.get("0")); }},
    };
}

TEST_F(Amf3Test, CyclicGraphsReadBackWhileHeldAndAreFreedOnceLetGo)
{
    for (const CyclicCase& c : cyclicCases()) {
        Value value = Amf3::decode(c.bytes);
        ASSERT_TRUE(value.isObject()) << c.name;
        // Watches the root without keeping it alive, so the last check can tell whether the graph
        // is really gone.
        const std::weak_ptr<rt::Object> object = value.objectPtr()->weak_from_this();
        Value copy = value;
        // Drops the first handle while copy remains: a copied Value alone must keep the cycle
        // whole and readable.
        value = Value();
        EXPECT_TRUE(c.readsBack(copy)) << c.name;
        EXPECT_EQ(Amf3::encode(copy), c.bytes) << c.name;
        EXPECT_EQ(Amf3::encode(Amf3::clone(copy)), c.bytes) << c.name;
        copy = Value();
        // The links inside the graph must not count as owners of it; otherwise the object would
        // outlive its last Value.
        EXPECT_TRUE(object.expired()) << c.name;
    }
}

TEST_F(Amf3Test, APartHeldOnItsOwnKeepsWhatItHoldsWithoutTheLinkBack)
{
    Value parent = Amf3::decode(linkedRecords());
    // Holds only the child from here on. Once parent is cleared the parent record is freed,
    // although the child had a link to it, and that link then reads as null.
    const auto child = parent.get("child").as<Record>();
    const std::weak_ptr<rt::Object> parentObject = parent.objectPtr()->weak_from_this();
    parent = Value();
    EXPECT_TRUE(parentObject.expired());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->id, 2);
    EXPECT_FALSE(child->child);
}

// Under LeakSanitizer (the sanitizer build), anything these decodes left
// behind is reported when the binary exits.
TEST_F(Amf3Test, ManyCyclicDecodesLeaveNothingBehind)
{
    const std::vector<CyclicCase> cases = cyclicCases();
    std::vector<std::weak_ptr<rt::Object>> decoded;
    // Walks through the cases in turn. Each decoded value is a temporary that ends with its
    // statement, so the stored weak pointers should have expired by the final check.
    for (int i = 0; i < 10000; ++i)
        decoded.push_back(Amf3::decode(cases[i % cases.size()].bytes).objectPtr()->weak_from_this());
    EXPECT_TRUE(std::all_of(decoded.begin(), decoded.end(), [](const auto& object) { return object.expired(); }));
}

} // namespace amf3test
