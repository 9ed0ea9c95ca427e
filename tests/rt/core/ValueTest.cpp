/*
 * Pins down how the dynamic Value type converts to booleans, numbers and text, how it compares,
 * and how the free conversion functions beside it treat odd input. The broader rules are tables of
 * inputs and expected results run in a loop, the rest are single expectations. The tests share
 * only the NaN and Inf constants, so they can run in any order. A last test checks where the range
 * of valid dates ends.
 */
#include "rt/core/Array.h"
#include "rt/dates/Date.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Value;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

TEST(Value, Truthiness)
{
    // Text is false only when it is empty, so "0" and "false" count as true. An array is true even
    // without elements.
    const struct {
        Value value;
        bool expected;
    } cases[] = {
        {Value(), false},       {Value::null(), false},    {Value(false), false}, {Value(0), false},
        {Value(0.0), false},    {Value(-0.0), false},      {Value(NaN), false},   {Value(""), false},
        {Value(true), true},    {Value(1), true},          {Value(-0.5), true},   {Value("0"), true},
        {Value("false"), true}, {Value(rt::Array::create()), true}, {Value(std::uint32_t(0)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toBoolean(), c.expected) << c.value.toString().toStdString();
}

TEST(Value, NumberToText)
{
    // Plain digits reach up to 1e20 and down to 1e-6; 1e21 and 1e-7 switch to an exponent without
    // padding zeros. 0.30000000000000004 needs all of its digits, because a shorter text would
    // name another double.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},       {5, "5"},           {-5, "-5"},          {1e21, "1e+21"},     {1e20, "100000000000000000000"},
        {123.456, "123.456"}, {1e-6, "0.000001"}, {1e-7, "1e-7"},      {-0.0, "0"},         {NaN, "NaN"},
        {Inf, "Infinity"},  {-Inf, "-Infinity"}, {0.5, "0.5"},       {12.5, "12.5"},      {100, "100"},
        {1.5e300, "1.5e+300"}, {2.5e-10, "2.5e-10"}, {4294967295.0, "4294967295"}, {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::numberToString(c.number).toStdString(), c.text);
}

TEST(Value, TextToNumber)
{
    // Blanks around a number are ignored and empty text counts as 0, but leftovers spoil the whole
    // text: "12px" is NaN, and so are "1e", whose exponent has no digits, and "- 3", with a blank
    // after the sign.
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"12", 12}, {"  12  ", 12}, {"-1.5e2", -150}, {".5", 0.5}, {"5.", 5}, {"", 0}, {"0x1A", 26},
        {"Infinity", Inf}, {"-Infinity", -Inf}, {"12px", NaN}, {"abc", NaN}, {"1e", NaN}, {"+3", 3}, {"- 3", NaN},
    };
    for (const auto& c : cases) {
        const double got = rt::stringToNumber(QString::fromUtf8(c.text));
        // NaN is unequal to itself, so EXPECT_EQ could not match it and those rows need isnan.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(got)) << c.text;
        else
            EXPECT_EQ(got, c.number) << c.text;
    }
    // The strict real grammar refuses what the conversion accepts.
    EXPECT_TRUE(std::isnan(rt::parseReal("")));
    EXPECT_TRUE(std::isnan(rt::parseReal("0x10")));
    EXPECT_EQ(rt::parseReal(" 2.5 "), 2.5);
}

TEST(Value, IntegerConversions)
{
    EXPECT_EQ(rt::parseInteger("07"), 7);
    // Where stringToNumber gives NaN for trailing characters, parseInteger keeps the digits read
    // so far, and it answers 0 when there are none.
    EXPECT_EQ(rt::parseInteger("12px"), 12);
    EXPECT_EQ(rt::parseInteger("0x10"), 16);
    EXPECT_EQ(rt::parseInteger("abc"), 0);
    EXPECT_EQ(rt::parseInteger("-42"), -42);
    // The conversion wraps modulo 2^32: 2147483648 is one above the largest int and lands on the
    // smallest. The expected value is written as a subtraction because 2147483648 itself does not
    // fit an int.
    EXPECT_EQ(rt::toInt32(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(rt::toInt32(-1.9), -1);
    EXPECT_EQ(rt::toInt32(NaN), 0);
    EXPECT_EQ(rt::toUInt32(-1), 4294967295u);
    EXPECT_EQ(Value("3.9").toInt(), 3);
}

TEST(Value, LooseAndStrictEquality)
{
    auto array = rt::Array::create();
    auto other = rt::Array::create();
    // A boolean or a text that meets a number is compared as a number, so false equals both "" and
    // "0". Two texts are compared as text, which keeps "1.0" and "1" apart. null and undefined
    // equal each other but not 0. Strict equality still looks past the C++ number type: an
    // unsigned 7 is an int 7.
    const struct {
        Value a, b;
        bool loose, strict;
    } cases[] = {
        {Value::null(), Value(), true, false},
        {Value(1), Value("1"), true, false},
        {Value(1), Value(1.0), true, true},
        {Value(std::uint32_t(7)), Value(7), true, true},
        {Value(true), Value(1), true, false},
        {Value(false), Value(""), true, false},
        {Value(false), Value("0"), true, false},
        {Value(0), Value(), false, false},
        {Value(0), Value::null(), false, false},
        {Value(""), Value::null(), false, false},
        {Value(NaN), Value(NaN), false, false},
        {Value("a"), Value("a"), true, true},
        {Value("1.0"), Value("1"), false, false},
        {Value(array), Value(array), true, true},
        {Value(array), Value(other), false, false},
        {Value(array), Value(""), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.looseEquals(c.b), c.loose) << c.a.toString().toStdString() << " == " << c.b.toString().toStdString();
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.b.looseEquals(c.a), c.loose);
        EXPECT_EQ(c.a.strictEquals(c.b), c.strict) << c.a.toString().toStdString() << " === " << c.b.toString().toStdString();
    }
    // A date meets a number through its time value.
    EXPECT_TRUE(Value(rt::Date::create(1000)).looseEquals(Value(1000)));
}

TEST(Value, ReferenceSemantics)
{
    auto array = rt::Array::of({1, 2});
    const Value a(array);
    const Value b = a;
    b.as<rt::Array>()->push(3);
    // Copying a Value shares the array instead of copying its elements, so the push made through b
    // shows through a.
    EXPECT_EQ(a.as<rt::Array>()->length(), 3);
    EXPECT_EQ(a.toString(), "1,2,3");
    // null and undefined elements leave their place empty when joined, although each has a text of
    // its own when converted alone.
    EXPECT_EQ(Value(rt::Array::of({1, Value::null(), Value(), "x"})).toString(), "1,,,x");
}

TEST(Value, TextForms)
{
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value::null().toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    // 2^40 does not fit 32 bits, so the value must not be narrowed on the way.
    EXPECT_EQ(Value(std::int64_t(1) << 40).toString(), "1099511627776");
    EXPECT_EQ(Value(rt::PlainObject::create()).toString(), "[object Object]");
    // The type name follows the number's value, not the C++ type it was made from: the double 3.0
    // is an "int".
    EXPECT_EQ(Value(3.0).typeName(), "int");
    EXPECT_EQ(Value(3.5).typeName(), "Number");
    EXPECT_EQ(Value("x").typeName(), "String");
}

TEST(Value, NullPointerIsNull)
{
    std::shared_ptr<rt::Array> none;
    EXPECT_TRUE(Value(none).isNull());
}

} // namespace

namespace {

TEST(Date, TimesBeyondTheCalendarAreInvalid)
{
    EXPECT_TRUE(rt::Date::create(8.64e15)->isValid());
    // The limit itself is valid and one millisecond more is not. Doubles of this size still tell
    // neighbouring integers apart, so adding 1 really gives another value.
    EXPECT_FALSE(rt::Date::create(8.64e15 + 1)->isValid());
    EXPECT_EQ(rt::Date::create(1e300)->toString(), "Invalid Date");
    EXPECT_FALSE(rt::Date::create(std::numeric_limits<double>::quiet_NaN())->isValid());
}

} // namespace
