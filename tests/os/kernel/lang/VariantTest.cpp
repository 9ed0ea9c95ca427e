/*
 * Checks a value that can depend on the running system: a variable text such as "${os}" is
 * resolved against a context to a key, and the key picks one of the stored values. The tests
 * follow that path from JSON text through key to value, then the moments at which a held key is
 * dropped and worked out again. Without a variable the object is a plain holder for whatever the
 * JSON contained. Core's context serves as the fallback for a variant that has none of its own, so
 * the fixture sets a new one before each test.
 */
#include "os/kernel/lang/Variant.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/core/Core.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::core::Core;
using os::kernel::lang::Variant;
using os::kernel::lang::VariantPtr;

// With os "android" the variable resolves to the key "android" and the value is "a.example"; with
// "ios" it is "i.example".
const QString BY_OS = QStringLiteral(R"({"variable":"${os}","android":"a.example","ios":"i.example"})");

// Every case runs on a pinned kernel context: a phone on android.
struct VariantTest : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        // Some tests write a network property into this context. A new object for each test keeps
        // such a property from reaching the next one.
        Core::setContext(rt::PlainObject::create({{"profile", "phone"}, {"os", "android"}}));
    }

    static VariantPtr fromJson(const QString& json)
    {
        auto variant = rt::make<Variant>();
        variant->setJson(json);
        return variant;
    }
};

TEST_F(VariantTest, PicksTheValueOfTheRunningSystemOrOfItsOwnContext)
{
    const VariantPtr variant = fromJson(BY_OS);
    // With a variable set, the variant itself is the object; the plain case further down hands out
    // the parsed object instead.
    EXPECT_EQ(variant->getObject().objectPtr(), variant.get());
    EXPECT_EQ(variant->getKey(), "android");
    EXPECT_EQ(variant->getValue().toString(), "a.example");

    // A context of its own wins over Core's, and setting it drops the held key "android", so the
    // next read resolves to "ios".
    variant->setContext(rt::PlainObject::create({{"os", "ios"}}));
    EXPECT_EQ(variant->getValue().toString(), "i.example");
    EXPECT_EQ(variant->getContext().get("os").toString(), "ios");

    // setValue stores under the resolved key.
    variant->setValue("i2.example");
    EXPECT_EQ(variant->readProperty("ios").toString(), "i2.example");
}

TEST_F(VariantTest, InvalidJsonRaisesAndChangesNothing)
{
    const VariantPtr variant = fromJson(BY_OS);
    const QString before = variant->getJson();
    // One text is malformed and two break off early. The new text has to be parsed in full before
    // a field is touched, or the old JSON and value would not survive the error.
    for (const QString& bad : {QStringLiteral("{not json}"), QStringLiteral("{\"variable\":"), QStringLiteral("[1,")})
        EXPECT_THROW(variant->setJson(bad), rt::SyntaxError) << bad.toStdString();
    EXPECT_EQ(variant->getJson(), before);
    EXPECT_EQ(variant->getValue().toString(), "a.example");

    // The same holds for a variant with no variable: the 5 stays.
    const auto plain = rt::make<Variant>(rt::Value(5));
    EXPECT_THROW(plain->setJson("{x}"), rt::SyntaxError);
    EXPECT_EQ(plain->value.toNumber(), 5);
}

TEST_F(VariantTest, PlainValues)
{
    auto variant = rt::make<Variant>(rt::Value("old"));
    // A null text clears the old value, and null comes back from getObject and getJson alike.
    variant->setJson(QString());
    EXPECT_TRUE(variant->value.isNull());
    EXPECT_TRUE(variant->getObject().isNull());
    EXPECT_TRUE(variant->getJson().isNull());
    variant->setJson("");
    EXPECT_TRUE(variant->getObject().isNull());

    // An object without "variable" is not spread over keys but becomes the value as a whole, so
    // getValue and getObject give the same object and there is no key.
    variant->setJson(R"({"a":1})");
    EXPECT_EQ(variant->getObject().get("a").toNumber(), 1);
    EXPECT_EQ(variant->getValue().objectPtr(), variant->getObject().objectPtr());
    EXPECT_EQ(variant->getJson(), R"({"a":1})");
    EXPECT_TRUE(variant->getKey().isNull());

    variant->setJson("[1,2]");
    EXPECT_TRUE(variant->getValue().is<rt::Array>());
    variant->setJson("7");
    EXPECT_EQ(variant->getValue().toNumber(), 7);
    EXPECT_EQ(variant->getJson(), "7");
}

TEST_F(VariantTest, KeyIsResolvedOnceAndHeldUntilVariableOrContextChanges)
{
    const VariantPtr variant = fromJson(R"({"variable":"${network}","wifi":"fast","cell":"slow","x":"by hand"})");
    Core::context()->writeProperty("network", "wifi");
    // This first read resolves "${network}" to "wifi" and holds that key, which is why the later
    // write to the context changes nothing.
    EXPECT_EQ(variant->getValue().toString(), "fast");
    // A new network in the same context object does not move the held key.
    Core::context()->writeProperty("network", "cell");
    EXPECT_EQ(variant->getValue().toString(), "fast");

    // A key set by hand replaces the held one and skips the resolving, until the variable or the
    // context really changes.
    variant->setKey("x");
    EXPECT_EQ(variant->getValue().toString(), "by hand");
    variant->setVariable("${network}");
    EXPECT_EQ(variant->getValue().toString(), "by hand") << "the same variable is no change";
    variant->setContext(variant->getContext());
    EXPECT_EQ(variant->getValue().toString(), "by hand") << "no context is set: still none";

    // Core's context was in use as the fallback all along, but setting it explicitly is a change
    // from none. The key "x" is dropped, and network, by now "cell", leads to "slow".
    variant->setContext(Core::context());
    EXPECT_EQ(variant->getValue().toString(), "slow");
    variant->setKey("x");
    variant->setVariable("${network}.");
    // Text around a placeholder is kept: "cell" followed by the dot gives "cell.", and the
    // hand-set "x" is gone because the variable differs.
    EXPECT_EQ(variant->getKey(), "cell.");

    // A variable without placeholders is its own key; one that resolves to
    // "value" reads the plain value field.
    variant->setVariable("wifi");
    EXPECT_EQ(variant->getValue().toString(), "fast");
    variant->value = "plain";
    variant->setVariable("value");
    EXPECT_EQ(variant->getValue().toString(), "plain");
}

TEST_F(VariantTest, AnEmptyKeyIsWorkedOutAgain)
{
    const VariantPtr variant = fromJson(R"({"variable":"${network}","wifi":"fast"})");
    // The context holds profile and os but no network, so the key comes out empty and the lookup
    // finds nothing. Unlike "wifi" in the test above, an empty key is not held, and the write
    // below takes effect at the next read.
    EXPECT_EQ(variant->getKey(), "");
    EXPECT_TRUE(variant->getValue().isUndefined());
    Core::context()->writeProperty("network", "wifi");
    EXPECT_EQ(variant->getValue().toString(), "fast");
}

TEST_F(VariantTest, JsonRoundTripAndMergingKeyedValues)
{
    const VariantPtr variant = fromJson(BY_OS);
    // setObject merges: the new variable moves the key to "phone", "value" goes to the plain
    // field, and keys not mentioned remain.
    variant->setObject(rt::Value(rt::PlainObject::create({{"variable", "${profile}"}, {"phone", "p"}, {"value", 3}})));
    EXPECT_EQ(variant->getValue().toString(), "p");
    EXPECT_EQ(variant->readProperty("android").toString(), "a.example") << "old keyed values stay";
    EXPECT_EQ(variant->value.toNumber(), 3);

    const VariantPtr copy = fromJson(variant->getJson());
    // Reading the written text and writing it again has to give the same text.
    EXPECT_EQ(copy->getJson(), variant->getJson());
    const rt::Value parsed = rt::Json::parse(copy->getJson());
    EXPECT_EQ(parsed.get("variable").toString(), "${profile}");
    EXPECT_EQ(parsed.get("ios").toString(), "i.example");
    EXPECT_EQ(parsed.get("value").toNumber(), 3);
    // The context belongs to the running program and is not part of the stored JSON.
    EXPECT_FALSE(parsed.has("context"));

    // A keyed value named like a method of the class is just a key.
    const VariantPtr odd = fromJson(R"({"variable":"getJson","getJson":1,"toString":2})");
    EXPECT_EQ(odd->getValue().toNumber(), 1);
}

TEST_F(VariantTest, SettingTextsIdiom)
{
    EXPECT_EQ(Variant::readSetting("plain").toString(), "plain");
    // An array text stays text here, although setJson would turn it into an array.
    EXPECT_EQ(Variant::readSetting("[1]").toString(), "[1]");
    EXPECT_TRUE(Variant::readSetting(QString()).isNull());
    EXPECT_EQ(Variant::readSetting(R"({"a":"b"})").get("a").toString(), "b");
    // An object text with a variable comes back as a Variant, while the one above without a
    // variable comes back as a plain object.
    const auto variant = Variant::readSetting(BY_OS).as<Variant>();
    ASSERT_TRUE(variant);
    EXPECT_EQ(variant->getValue().toString(), "a.example");

    EXPECT_TRUE(Variant::writeSetting(rt::Value::null()).isNull());
    // Texts are written bare, without JSON quotes, which matches how readSetting takes them in.
    EXPECT_EQ(Variant::writeSetting("text"), "text");
    EXPECT_EQ(Variant::writeSetting(rt::Value(variant)), variant->getJson());
    EXPECT_EQ(Variant::writeSetting(rt::Value(rt::PlainObject::create({{"a", 1}}))), R"({"a":1})");
}

TEST_F(VariantTest, ReadAndWrittenByName)
{
    // The constructor takes the value first and the variable second, also when it is called
    // through the class object.
    const rt::ObjectPtr made = Variant::staticClass().newInstance({"v", "${os}"});
    // "android" is no declared field, so writing it by name stores a keyed value, which getValue
    // then finds for the pinned os.
    made->writeProperty("android", "a");
    EXPECT_EQ(made->readProperty("variable").toString(), "${os}");
    EXPECT_EQ(made->readProperty("value").toString(), "v");
    EXPECT_EQ(std::static_pointer_cast<Variant>(made)->getValue().toString(), "a");
}

} // namespace
