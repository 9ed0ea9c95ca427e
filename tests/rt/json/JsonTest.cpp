/*
 * Feeds text through Json::parse and Json::stringify and compares the text, kinds, values and
 * errors that come out. Most tests go from text to a Value and back; the others build objects,
 * arrays or dates by hand and look just at the writer. Parse failures are expected as
 * rt::SyntaxError and a cycle as rt::TypeError, both checked by number. Station stands in for a
 * class with declared properties, and the tests share no mutable state.
 */
#include "rt/json/Json.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jsontest {

using rt::Json;
using rt::Value;

// A typed record: declared readable properties go out first, in declared order.
class Station final : public rt::Object {
    RT_OBJECT
public:
    QString name() const { return m_name; }
    void setName(const QString& n) { m_name = n; }
    double frequency() const { return 97.5; }
    // Registered as write-only, so there is no getter to read from; the typed-object test expects
    // no "secret" key in the output.
    void setSecret(int) {}

private:
    QString m_name = QStringLiteral("城市");
};

// The order of registration is the order of the output: name, then frequency. The class is
// dynamic, so an instance can also take the undeclared key "extra". Reordering these calls changes
// the text the typed-object test expects.
RT_DEFINE_CLASS(Station, "test.json::Station", b)
{
    b.base<rt::Object>()
        .property("name", &Station::name, &Station::setName)
        .property("frequency", &Station::frequency)
        .writeOnly("secret", &Station::setSecret)
        .dynamic();
}

TEST(JsonTest, RoundTripsKeepTextAndKeyOrder)
{
    // Apart from the slash case, these texts are already in the form the writer produces, so a
    // round trip must return them unit for unit. That fixes the exponent style (1e+21 with a plus
    // sign, 1.5e-7), the missing blanks and the key order "z" before "a".
    const char* texts[] = {
        R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",
        R"([true,false,null,"x",-5,0.1,1e+21,1.5e-7,2147483648,-2147483648])",
        R"({"dup":3,"other":2})",
        R"("\"\\\/\b\f\n\r\t")",
        R"("城市广播")",
        "[]",
        "{}",
        "12",
    };
    for (const char* text : texts) {
        const QString source = QString::fromUtf8(text);
        const QString expected = source == QStringLiteral(R"("\"\\\/\b\f\n\r\t")")
                                     ? QStringLiteral(R"("\"\\/\b\f\n\r\t")") // "/" needs no escape
                                     : source;
        EXPECT_EQ(Json::stringify(Json::parse(source)), expected) << text;
    }
    // A repeated key keeps its first place and its last value.
    EXPECT_EQ(Json::stringify(Json::parse(R"({"a":1,"b":2,"a":3})")), QStringLiteral(R"({"a":3,"b":2})"));
}

TEST(JsonTest, NumbersAreIntsWhenIntegralAndInRange)
{
    // Kind and value are checked separately because toNumber() gives the same 1 for an Int and a
    // Number. The form of the text does not decide the kind: "1.0" and "1e2" become Int, while
    // 2147483648, one above the largest 32-bit int, becomes Number.
    const struct {
        const char* text;
        Value::Kind kind;
        double value;
    } cases[] = {
        {"1", Value::Kind::Int, 1},
        {"1.0", Value::Kind::Int, 1},
        {"1e2", Value::Kind::Int, 100},
        {"-2147483648", Value::Kind::Int, -2147483648.0},
        {"2147483647", Value::Kind::Int, 2147483647.0},
        {"2147483648", Value::Kind::Number, 2147483648.0},
        {"4294967296", Value::Kind::Number, 4294967296.0},
        {"1.5", Value::Kind::Number, 1.5},
        {"-0.0", Value::Kind::Number, 0},
        {"0.30000000000000004", Value::Kind::Number, 0.30000000000000004},
        {"123456789012345678901234567890", Value::Kind::Number, 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        const Value v = Json::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(v.toNumber(), c.value) << c.text;
    }
    // The table cannot see the sign, since -0.0 == 0 holds for doubles. An Int has no negative
    // zero, so the value has to stay a Number for signbit to find it.
    EXPECT_TRUE(std::signbit(Json::parse("-0.0").toNumber()));
    EXPECT_TRUE(std::signbit(Json::parse("-0").toNumber()));
    // Long fractions convert correctly rounded; below the smallest double is zero.
    const QString zeros(300, u'0');
    // With 300 zeros after the point, the first significant digit is the 301st decimal, hence
    // 5.44e-301. The brackets make the number end at "]" instead of at the end of the text, and
    // get("0") reads that element.
    EXPECT_EQ(Json::parse(QStringLiteral("[-0.") + zeros + QStringLiteral("5441226335610428537]")).get("0").toNumber(),
              -5.441226335610428537e-301);
    // The smallest positive double is about 4.9e-324, so this underflows to zero instead of
    // raising an error.
    EXPECT_EQ(Json::parse(QStringLiteral("1e-400")).toNumber(), 0);
    EXPECT_EQ(Json::parse(QStringLiteral("0.1")).toNumber(), 0.1);
}

TEST(JsonTest, ParseErrorsReachTheCallerWithTheirOffset)
{
    const struct {
        const char* text;
        // Zero-based index of the unit where parsing fails. In {"a" 1} the blank at 4 is skipped
        // and the 1 at 5 stands where a colon must be. Text that breaks off reports its own
        // length, as "[1,2" does with 4. A bad escape reports its backslash.
        int offset;
    } cases[] = {
        {"", 0},      {"{", 1},       {"[1,]", 3},        {R"({"a" 1})", 5}, {"01", 1},  {"NaN", 0},
        {"[1] x", 4}, {"{'a':1}", 1}, {R"("\ud800")", 1}, {"[1,2", 4},       {"\"a", 2}, {"tru", 3},
    };
    for (const auto& c : cases) {
        // A try block instead of EXPECT_THROW, because the error's number and message are examined
        // too.
        try {
            Json::parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const rt::SyntaxError& e) {
            EXPECT_EQ(e.errorID(), 1132) << c.text;
            // The colon is part of the search so that "offset 1:" cannot match a message that says
            // offset 12.
            EXPECT_TRUE(e.message().contains(QStringLiteral("offset %1:").arg(c.offset))) << c.text << " " << e.what();
        }
    }
    // A NUL unit does not end the text early.
    EXPECT_THROW(Json::parse(QStringLiteral("[1]") + QChar(0) + QStringLiteral("x")), rt::SyntaxError);
}

TEST(JsonTest, NestingIsBounded)
{
    // nested(3) gives "[[[]]]", which is valid JSON, so depth alone decides whether it parses.
    const auto nested = [](int depth) { return QString(depth, u'[') + QString(depth, u']'); };
    EXPECT_NO_THROW(Json::parse(nested(Json::MAX_DEPTH)));
    EXPECT_THROW(Json::parse(nested(Json::MAX_DEPTH + 1)), rt::SyntaxError);
    // These brackets are never closed, but the answer must still be a SyntaxError. Without a
    // bound, a parser that recurses for each level could run out of stack here.
    EXPECT_THROW(Json::parse(QString(100000, u'[')), rt::SyntaxError);
}

TEST(JsonTest, SurrogatesAndControlCharacters)
{
    // An escaped pair becomes the two UTF-16 units; written back unescaped.
    const Value emoji = Json::parse(R"("\ud83d\ude00")");
    // QString counts UTF-16 units, so one character outside the basic plane has size 2.
    ASSERT_EQ(emoji.toString().size(), 2);
    EXPECT_EQ(emoji.toString(), QString::fromUtf8("😀"));
    EXPECT_EQ(Json::stringify(emoji), QString::fromUtf8("\"😀\""));
    // A lone half is escaped so the text stays valid UTF-8 material.
    EXPECT_EQ(Json::stringify(Value(QString(QChar(0xd800)) + u'x')), QStringLiteral(R"("\ud800x")"));
    EXPECT_EQ(Json::stringify(Value(QString(QChar(0xdc00)))), QStringLiteral(R"("\udc00")"));
    EXPECT_EQ(Json::parse(R"("\udc00")").toString(), QString(QChar(0xdc00)));
    EXPECT_EQ(Json::stringify(Value(QString(QChar(1)) + QChar(0x1f))), QStringLiteral(R"("\u0001\u001f")"));
}

TEST(JsonTest, StringifySkipsWhatHasNoJsonForm)
{
    // In an object, undefined and functions drop out together with their key, and non-finite
    // numbers become null. In an array, undefined is written as null instead, because leaving it
    // out would shift the later elements.
    auto object = rt::PlainObject::create({{"u", Value()},
                                           {"n", Value::null()},
                                           {"f", Value(rt::Function::of([](const rt::ValueList&) { return Value(); }))},
                                           {"nan", std::numeric_limits<double>::quiet_NaN()},
                                           {"inf", -std::numeric_limits<double>::infinity()},
                                           {"list", Value(rt::Array::of({Value(), Value(1u), 2.5}))}});
    EXPECT_EQ(Json::stringify(Value(object)),
              QStringLiteral(R"({"n":null,"nan":null,"inf":null,"list":[null,1,2.5]})"));
    // A bare undefined gives a null QString, which a caller can tell apart from the four-letter
    // text "null".
    EXPECT_TRUE(Json::stringify(Value()).isNull());
    EXPECT_EQ(Json::stringify(Value(rt::PlainObject::create({{"u", Value()}}))), QStringLiteral("{}"));
}

TEST(JsonTest, TypedObjectsWriteDeclaredPropertiesThenKeys)
{
    auto station = rt::make<Station>();
    station->writeProperty(QStringLiteral("extra"), Value(true));
    EXPECT_EQ(Json::stringify(Value(station)), QString::fromUtf8(R"({"name":"城市","frequency":97.5,"extra":true})"));
}

TEST(JsonTest, CyclesAreRefused)
{
    auto a = rt::PlainObject::create();
    auto list = rt::Array::of({Value(a)});
    // The ring runs through both container kinds, object to array and back to the object, so the
    // writer has to track its path across both.
    a->set(QStringLiteral("list"), Value(list));
    try {
        Json::stringify(Value(a));
        ADD_FAILURE() << "cycle written";
    } catch (const rt::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1129);
    }
    a->set(QStringLiteral("list"), Value()); // break the cycle
    // The same object twice is no cycle.
    auto shared = rt::PlainObject::create({{"x", 1}});
    // An object is refused just when it lies inside itself. A plain record of everything already
    // written would wrongly reject this second use.
    EXPECT_EQ(Json::stringify(Value(rt::Array::of({Value(shared), Value(shared)}))),
              QStringLiteral(R"([{"x":1},{"x":1}])"));
}

TEST(JsonTest, IndentFollowsTheSpaceArgument)
{
    // Holds an empty object and an empty array on purpose: both stay on one line as {} and [] even
    // when indenting.
    const Value value = Json::parse(R"({"a":[1,{}],"b":{"c":null},"d":[]})");
    EXPECT_EQ(Json::stringify(value, 2),
              QStringLiteral("{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": {\n    \"c\": null\n  },\n  \"d\": []\n}"));
    // A string argument is itself the indent for one level.
    EXPECT_EQ(Json::stringify(Json::parse("[1]"), QStringLiteral("\t")), QStringLiteral("[\n\t1\n]"));
    // A width of 20 is cut to 10 blanks, while 0 below gives the compact form without line breaks.
    EXPECT_EQ(Json::stringify(Json::parse("[1]"), 20), QStringLiteral("[\n          1\n]"));
    EXPECT_EQ(Json::stringify(Json::parse("[1]"), 0), QStringLiteral("[1]"));
}

TEST(JsonTest, DatesWriteTheirText)
{
    auto date = rt::Date::create(0);
    // The expected text is taken from the date itself, so the test does not depend on how a date
    // is spelled out.
    EXPECT_EQ(Json::stringify(Value(date)), QLatin1Char('"') + date->toString() + QLatin1Char('"'));
}

} // namespace jsontest
