/*
 * Checks how a factory turns its settings and call arguments into a result. A type is used
 * according to what it is: a class, another factory, a prototype to clone, a function, or a value
 * to hand back. Without a type, the first argument is looked up in a table of classes. A result
 * that is present then gets the configured properties and is passed to the handler. Test classes
 * are registered before each test, because several settings name them by text.
 */
#include "os/kernel/lang/Factory.h"

#include "../KernelDoubles.h"
#include "../KernelTestSupport.h"
#include "os/kernel/lang/ICloneable.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

namespace {

using kerneltest::Gizmo;
using kerneltest::Item;
using os::kernel::lang::Factory;

const rt::Class& itemClass()
{
    // Tests compare against the address of this class, so they show that a name was resolved to
    // the registered class itself.
    return Item::staticClass();
}

// A factory that is no class factory: it gets every argument.
class ArgumentsFactory : public rt::Object, public os::kernel::lang::IFactory {
public:
    // The arguments come back as the result, which lets a test see exactly what was passed on.
    rt::Value create(const rt::ValueList& args = {}) override { return rt::Array::create(args); }
    rt::Value newInstance() override { return create(); }
};

// A prototype that answers copies of itself.
class Prototype : public Item, public os::kernel::lang::ICloneable {
public:
    rt::ObjectPtr clone() override
    {
        auto copy = rt::make<Prototype>();
        // The suffix tells a clone from the prototype by content as well as by address.
        copy->label = label + QStringLiteral(" copy");
        return copy;
    }
    void copy(const std::shared_ptr<os::kernel::lang::ICloneable>&, bool) override {}
};

struct FactoryTest : ::testing::Test {
    // Names such as "test.kernel.Item" resolve only once these classes are registered.
    void SetUp() override { kerneltest::registerDoubles(); }
};

TEST_F(FactoryTest, AClassNameMakesANewInstanceAtEveryCallWhateverTheArguments)
{
    Factory factory(QStringLiteral("test.kernel.Item"));
    EXPECT_EQ(factory.type().objectPtr(), &itemClass());
    EXPECT_EQ(factory.generator(), &itemClass());
    // The arguments are dropped for a class: the text and the number neither reach the instance
    // nor prevent it from being made.
    const rt::Value first = factory.create({QStringLiteral("ignored"), 1});
    const rt::Value second = factory.newInstance();
    EXPECT_TRUE(first.is<Item>());
    EXPECT_TRUE(second.is<Item>());
    EXPECT_NE(first.objectPtr(), second.objectPtr());

    // The name is resolved while the factory is constructed, so a bad one fails here and not at
    // the first create().
    EXPECT_THROW(Factory(QStringLiteral("test.kernel.NoSuchClass")), rt::ClassNotFoundError);
    // The empty name leaves no type: nothing to make.
    Factory unnamed(QStringLiteral(""));
    EXPECT_TRUE(unnamed.type().isNullish());
    EXPECT_TRUE(unnamed.create({1}).isNull());
}

TEST_F(FactoryTest, ATypeIsUsedByTheFirstRuleThatFits)
{
    // Another factory is asked without arguments: one with only a table makes nothing.
    auto tableOnly = rt::make<Factory>();
    tableOnly->setTypes(rt::Dictionary::create());
    std::static_pointer_cast<rt::Dictionary>(tableOnly->types().toObject())
        ->set(QStringLiteral(""), itemClass().value());
    // The "" given to the outer factory is not handed on. The inner one sees no arguments at all,
    // and then even its entry for "" is not used.
    EXPECT_TRUE(Factory(rt::Value(tableOnly)).create({QStringLiteral("")}).isNull());
    EXPECT_TRUE(Factory(rt::Value(rt::make<Factory>(itemClass().value()))).create().is<Item>());

    // This type is a factory by interface but not the Factory class, so it gets both arguments,
    // and they come back joined as "1,two".
    const rt::Value passed = Factory(rt::Value(rt::make<ArgumentsFactory>())).create({1, QStringLiteral("two")});
    ASSERT_TRUE(passed.is<rt::Array>());
    EXPECT_EQ(passed.as<rt::Array>()->join(), QStringLiteral("1,two"));

    auto prototype = rt::make<Prototype>();
    prototype->label = QStringLiteral("P");
    const auto copy = Factory(rt::Value(prototype)).create().as<Prototype>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, prototype);
    EXPECT_EQ(copy->label, QStringLiteral("P copy"));

    // A function is called with `object` as receiver and every argument.
    const auto receiver = rt::PlainObject::create({{QStringLiteral("name"), QStringLiteral("R")}});
    Factory byFunction(rt::Value(rt::make<rt::Function>([](const rt::Value& self, const rt::ValueList& args) {
                           return rt::Value(self.get(QStringLiteral("name")).toString() + args.at(0).toString());
                       })),
                       receiver);
    // "R" comes from the receiver and "x" from the argument, so the result shows that both
    // arrived.
    EXPECT_EQ(byFunction.create({QStringLiteral("x")}).toString(), QStringLiteral("Rx"));

    // Anything else is answered as it is.
    const auto plain = rt::PlainObject::create();
    // The very same object is returned at the call, with no copy made.
    EXPECT_EQ(Factory(rt::Value(plain)).create().objectPtr(), plain.get());
}

TEST_F(FactoryTest, DictionariesAndSimpleValuesBecomeTheTableAndLeaveTheType)
{
    // Starts with a type, so the loop can show that assigning a table or a simple value leaves
    // that type in force.
    Factory factory(itemClass().value());
    for (const rt::Value& table :
         {rt::Value(rt::Dictionary::create()), rt::Value(rt::Array::create()), rt::Value(5), rt::Value(true)}) {
        factory.setType(table);
        EXPECT_EQ(factory.types().objectPtr(), table.objectPtr());
        EXPECT_EQ(factory.type().objectPtr(), &itemClass());
    }
}

TEST_F(FactoryTest, ATableMakesTheClassOfTheFirstArgument)
{
    auto table = rt::Dictionary::create();
    // One entry for each way a value can be used: a class name, a class, a name that resolves to
    // nothing, and a value that is no class.
    table->set(QStringLiteral("item"), QStringLiteral("test.kernel.Item"));
    table->set(QStringLiteral(""), Gizmo::staticClass().value());
    table->set(QStringLiteral("broken"), QStringLiteral("test.kernel.NoSuchClass"));
    table->set(QStringLiteral("number"), 7);
    // The braces matter: with round brackets the line would declare a function named factory and
    // not an object.
    Factory factory{rt::Value(table)};

    EXPECT_TRUE(factory.create({QStringLiteral("item")}).is<Item>());
    // The name was resolved once and the class put back in its place.
    EXPECT_EQ(table->get(QStringLiteral("item")).objectPtr(), &itemClass());
    // A missing key counts as "".
    EXPECT_TRUE(factory.create({rt::Value::null()}).is<Gizmo>());
    // Different from the null argument above: with no argument there is no key to look up, so the
    // entry for "" is not used.
    EXPECT_TRUE(factory.create().isNull());
    EXPECT_TRUE(factory.create({QStringLiteral("unknown")}).isNull());
    // The key exists, but 7 is neither a class nor a name of one, so the result is null and not an
    // error.
    EXPECT_TRUE(factory.create({QStringLiteral("number")}).isNull());
    // Names in a table are resolved on use, so the bad one did no harm while the factory was set
    // up or other keys were asked for.
    EXPECT_THROW(factory.create({QStringLiteral("broken")}), rt::ClassNotFoundError);

    // Any object with keyed entries serves as a table.
    Factory byObject;
    byObject.setTypes(rt::PlainObject::create({{QStringLiteral("k"), QStringLiteral("test.kernel.Gizmo")}}));
    EXPECT_TRUE(byObject.create({QStringLiteral("k")}).is<Gizmo>());
    EXPECT_TRUE(Factory().create({QStringLiteral("k")}).isNull());
}

TEST_F(FactoryTest, PropertiesAndHandlerApplyToEveryPresentResult)
{
    auto table = rt::Dictionary::create();
    table->set(QStringLiteral("item"), itemClass().value());
    const auto factory = rt::make<Factory>(rt::Value(table));
    factory->setProperties(rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("A")}}));
    rt::Value receiver;
    rt::ValueList handled;
    factory->setHandler(rt::make<rt::Function>([&](const rt::Value& self, const rt::ValueList& args) {
        // Both are copied into locals of the test, so the checks after create() can look at the
        // handler's last call.
        receiver = self;
        handled = args;
        return rt::Value();
    }));

    const rt::Value made = factory->create({QStringLiteral("item"), 1, 2});
    ASSERT_TRUE(made.is<Item>());
    EXPECT_EQ(made.as<Item>()->label, QStringLiteral("A"));
    EXPECT_EQ(receiver.objectPtr(), factory.get());
    // With a table the first argument is spent as the key: {"item", 1, 2} becomes {made, 1, 2}.
    ASSERT_EQ(handled.size(), 3u);
    EXPECT_EQ(handled[0].objectPtr(), made.objectPtr());
    EXPECT_EQ(handled[1].toInt(), 1);
    EXPECT_EQ(handled[2].toInt(), 2);

    // A function type answering zero: zero comes back and the handler is not called.
    handled.clear();
    // The table is still set, and "item" is a key in it, but a type takes precedence, so the
    // function is asked and answers 0.
    factory->setType(rt::Value(rt::Function::of([](const rt::ValueList&) { return rt::Value(0); })));
    const rt::Value zero = factory->create({QStringLiteral("item")});
    EXPECT_TRUE(zero.isNumber());
    EXPECT_EQ(zero.toInt(), 0);
    EXPECT_TRUE(handled.empty());

    // Type first: the handler then gets every argument after the result.
    factory->setType(itemClass().value());
    factory->create({QStringLiteral("item")});
    // Now the type makes the object and no key is used up, so "item" stays among the arguments:
    // {made, "item"}.
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[1].toString(), QStringLiteral("item"));
}

TEST_F(FactoryTest, IsMadeByNameWithItsTypeAndReceiver)
{
    // Needed on top of the fixture's classes, because the factory itself is looked up by name
    // here.
    os::kernel::registerKernelClasses();
    const auto factory = std::dynamic_pointer_cast<Factory>(rt::ClassRegistry::instance()
                                                                .get(QStringLiteral("os.kernel.lang.Factory"))
                                                                .newInstance({QStringLiteral("test.kernel.Item")}));
    ASSERT_TRUE(factory);
    // The argument given to newInstance() arrived as the type, since create() makes an Item with
    // nothing else set.
    EXPECT_TRUE(factory->create().is<Item>());
    EXPECT_TRUE(os::kernel::lang::IFactory::staticClass().isInstance(rt::Value(factory)));
    // There are two separate interfaces of this name, and code that asks for either one must
    // accept the factory.
    EXPECT_TRUE(rt::IFactory::staticClass().isInstance(rt::Value(factory)));
}

} // namespace
