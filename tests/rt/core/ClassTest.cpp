/*
 * Defines a few small reflected classes and checks how they are found by name, type-tested, read,
 * written, called and created at run time, then tests dictionary keys and array properties. The
 * definition blocks bind C++ members to property and method names, and a derived class also
 * answers for what its base has bound: a Square has "name" and "area" through Shape. Lookups go
 * through one shared registry, so the lookup test registers its classes before it searches for
 * them.
 */
#include "rt/core/Class.h"

#include "rt/core/Array.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace classtest {

// The interface does not derive from rt::Object, so an object held in a value has to be cast to
// reach it.
class IShape {
    RT_INTERFACE
public:
    virtual ~IShape() = default;
    virtual double area() const = 0;
};

class Shape : public rt::Object, public IShape {
    RT_OBJECT
public:
    QString name() const { return m_name; }
    void setName(const QString& n) { m_name = n; }
    double area() const override { return 0; }
    // Bound directly as a field, which lists it among the variables, while name goes through a
    // getter and setter and is listed as an accessor.
    int sides = 0;

private:
    QString m_name;
};

class Square final : public Shape {
    RT_OBJECT
public:
    Square() = default;
    // Explicit, so a bare number does not silently turn into a Square.
    explicit Square(double side) : m_side(side) {}
    double side() const { return m_side; }
    void setSide(double s) { m_side = s; }
    double area() const override { return m_side * m_side; }
    std::shared_ptr<Square> next() const { return m_next; }
    void setNext(std::shared_ptr<Square> n) { m_next = std::move(n); }

private:
    // The side of a square created without arguments.
    double m_side = 1;
    std::shared_ptr<Square> m_next;
};

// Mixes one declared field with keys added at run time.
class Open final : public rt::Object {
    RT_OBJECT
public:
    int fixed = 1;
};

// Methods of every kind of signature, bound from their signatures.
class Bound final : public Shape {
    RT_OBJECT
public:
    QString text(const QString& t) const { return t; }
    double number(double n) const { return n; }
    int sum(int a, int b) const { return a + b; }
    bool negate(bool b) const { return !b; }
    std::shared_ptr<Square> square(std::shared_ptr<Square> s) const { return s; }
    rt::Value value(const rt::Value& v) const { return v; }
    void touch() { ++touched; }
    // Counts calls, which is how the test can tell that a void method ran.
    int touched = 0;
};

// The body binds nothing; the definition gives the interface a class object to use in type tests.
RT_DEFINE_INTERFACE(IShape, "test.shapes::IShape", b) {}

RT_DEFINE_CLASS(Shape, "test.shapes::Shape", b)
{
    // An annotation belongs to the property declared just before it, so the order of this chain
    // matters: "Xml" goes to "name", not to "sides".
    b.base<rt::Object>()
        .implements<IShape>()
        .property("name", &Shape::name, &Shape::setName)
        .annotate("Xml", {{"alias", "n"}, {"", "attribute"}})
        .field("sides", &Shape::sides)
        .method("area", &Shape::area);
}

RT_DEFINE_CLASS(Square, "test.shapes::Square", b)
{
    // "area2" has a getter and no setter, which makes it read-only. The factory receives the
    // arguments of newInstance and decides which are acceptable.
    b.base<Shape>()
        .property("side", &Square::side, &Square::setSide)
        .property("next", &Square::next, &Square::setNext)
        .property("area2", &Square::area)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            if (args.empty())
                return rt::make<Square>();
            // The argument is not converted, unlike a property write, where the text "4" becomes
            // the number 4.
            if (!args[0].isNumber())
                throw rt::ArgumentError("side must be a number");
            return rt::make<Square>(args[0].toNumber());
        });
}

RT_DEFINE_CLASS(Bound, "test.shapes::Bound", b)
{
    // Methods are bound on top of those of Shape, so "area" stays callable here. "nameOf" binds a
    // base member under a second name.
    b.base<Shape>()
        .method("text", &Bound::text)
        .method("number", &Bound::number)
        .method("sum", &Bound::sum)
        .method("negate", &Bound::negate)
        .method("square", &Bound::square)
        .method("value", &Bound::value)
        .method("touch", &Bound::touch)
        .method("nameOf", &Shape::name);
}

RT_DEFINE_CLASS(Open, "test.shapes::Open", b)
{
    // Being dynamic lets an object accept names that were never declared; without it such a write
    // raises ReferenceError.
    b.base<rt::Object>().dynamic().field("fixed", &Open::fixed);
}

} // namespace classtest

namespace {
using namespace classtest;

TEST(Class, LookupByEitherNameForm)
{
    rt::registerClasses<Square, Shape>();
    auto& registry = rt::ClassRegistry::instance();
    // The three spellings must lead to the very same class object, so addresses are compared.
    EXPECT_EQ(registry.find("test.shapes::Square"), &Square::staticClass());
    EXPECT_EQ(registry.find("test.shapes.Square"), &Square::staticClass());
    EXPECT_EQ(registry.find("test/shapes/Square"), &Square::staticClass());
    // For an unknown name find gives null and get throws, so callers choose by whether absence is
    // expected.
    EXPECT_EQ(registry.find("test.shapes.Nothing"), nullptr);
    EXPECT_THROW(registry.get("test.shapes.Nothing"), rt::ClassNotFoundError);
    EXPECT_EQ(registry.find("Array"), &rt::Array::staticClass());
    EXPECT_EQ(registry.find("String"), &rt::Class::primitive("String"));
    EXPECT_EQ(Square::staticClass().name(), "Square");
    EXPECT_EQ(Square::staticClass().dottedName(), "test.shapes.Square");
}

TEST(Class, TypeTests)
{
    const rt::Value square(rt::make<Square>(2));
    EXPECT_TRUE(Square::staticClass().isInstance(square));
    EXPECT_TRUE(Shape::staticClass().isInstance(square));
    EXPECT_TRUE(IShape::staticClass().isInstance(square));
    // The relation runs one way: a plain Shape is not a Square.
    EXPECT_FALSE(Square::staticClass().isInstance(rt::Value(rt::make<Shape>())));
    EXPECT_TRUE(Square::staticClass().isSubclassOf(IShape::staticClass()));
    // Membership in int goes by value rather than by storage, so the double 3.0 passes and 3.5
    // does not.
    EXPECT_TRUE(rt::Class::primitive("int").isInstance(rt::Value(3.0)));
    EXPECT_FALSE(rt::Class::primitive("int").isInstance(rt::Value(3.5)));
    EXPECT_EQ(square.as<IShape>()->area(), 4);
}

TEST(Class, PropertiesInDeclaredOrderWithInheritance)
{
    const rt::Class& c = Square::staticClass();
    QStringList accessors, variables;
    for (auto* p : c.accessors())
        accessors << p->name;
    for (auto* p : c.variables())
        variables << p->name;
    // Inherited accessors come first: "name" from Shape precedes the ones Square declares.
    EXPECT_EQ(accessors, QStringList({"name", "side", "next", "area2"}));
    EXPECT_EQ(variables, QStringList({"sides"}));
    EXPECT_EQ(c.findProperty("side")->type(), "Number");
    EXPECT_EQ(c.findProperty("next")->type(), "test.shapes::Square");
    EXPECT_EQ(c.findProperty("area2")->access, rt::Access::ReadOnly);
    // The annotation was made on Shape and is found through Square along with the inherited
    // property.
    const rt::Annotation* xml = c.findProperty("name")->annotation("Xml");
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->arg("alias"), "n");
    EXPECT_TRUE(xml->has("attribute"));
    EXPECT_FALSE(xml->has("skip"));
}

TEST(Class, PropertyProtocolOnTypedObjects)
{
    auto square = rt::make<Square>(3);
    square->writeProperty("name", "sq");
    square->writeProperty("side", "4"); // text converts to the declared type
    square->writeProperty("sides", 4);
    EXPECT_EQ(square->name(), "sq");
    EXPECT_EQ(square->side(), 4);
    EXPECT_EQ(square->readProperty("sides").toInt(), 4);
    // A method counts as contained but not as an own property, whereas the accessor "side" counts
    // as both.
    EXPECT_TRUE(square->containsProperty("area"));
    EXPECT_FALSE(square->hasOwnProperty("area"));
    EXPECT_TRUE(square->hasOwnProperty("side"));
    EXPECT_FALSE(square->containsProperty("colour"));
    // Both writes fail with the same error for different reasons: "colour" is not declared, and
    // "area2" has no setter.
    EXPECT_THROW(square->writeProperty("colour", 1), rt::ReferenceError);
    EXPECT_THROW(square->writeProperty("area2", 1), rt::ReferenceError);
    EXPECT_EQ(square->invokeMethod("area", {}).toNumber(), 16);
    // A method read as a value stays bound to its object.
    auto method = square->readProperty("area").as<rt::Function>();
    ASSERT_TRUE(method);
    // The function is called without naming an object and still computes 4 * 4 = 16 from this
    // square.
    EXPECT_EQ((*method)().toNumber(), 16);
    // Declared properties are not listed as keys, though several have been written by now.
    EXPECT_TRUE(square->keys().isEmpty());
}

TEST(Class, MethodsBoundFromTheirSignatures)
{
    auto bound = rt::make<Bound>();
    bound->setName("b");
    const auto square = rt::make<Square>(2);
    const rt::Value undefined;
    const rt::Value null = rt::Value::null();
    const rt::Value nan(std::numeric_limits<double>::quiet_NaN());
    struct Case {
        const char* method;
        rt::ValueList args;
        rt::Value expected;
    };
    // A missing argument becomes null for a text or an object, NaN for a double, 0 for an int and
    // false for a bool. A fractional number is cut, so 2.9 + 1 gives 3, and an object of the wrong
    // class becomes null.
    const Case cases[] = {
        // Arguments convert as property values do; a missing one is undefined.
        {"text", {"x"}, "x"},
        {"text", {5}, "5"},
        {"text", {null}, null}, // a null text comes back as null
        {"text", {}, null},
        {"number", {"2.5"}, 2.5},
        {"number", {true}, 1.0},
        {"number", {}, nan},
        {"sum", {2, "3"}, 5},
        {"sum", {2.9, 1}, 3},
        {"sum", {2}, 2}, // fewer arguments than declared
        {"sum", {}, 0},
        {"sum", {1, 2, 3}, 3}, // extra arguments are ignored
        {"negate", {""}, true},
        {"negate", {"a"}, false},
        {"negate", {}, true},
        {"square", {rt::Value(square)}, rt::Value(square)},
        {"square", {"not a square"}, null},
        {"square", {rt::Value(rt::make<Shape>())}, null},
        {"square", {}, null},
        {"value", {null}, null},
        {"value", {"5"}, "5"},
        {"value", {}, undefined},
        {"touch", {1}, undefined}, // a void result is undefined
        {"nameOf", {}, "b"},       // a base class member, const
        {"area", {}, 0.0},
    };
    for (const Case& c : cases) {
        const rt::Value result = bound->invokeMethod(c.method, c.args);
        // NaN does not equal itself, so the case that expects it needs this check before the
        // strict comparison.
        const bool bothNaN = result.isNumber() && std::isnan(result.toNumber()) && c.expected.isNumber() &&
                             std::isnan(c.expected.toNumber());
        EXPECT_TRUE(bothNaN || result.strictEquals(c.expected))
            << c.method << " with " << c.args.size() << " arguments gave " << result.toString().toStdString();
    }
    // The same object serves every case, and just one of them calls "touch".
    EXPECT_EQ(bound->touched, 1);
    EXPECT_TRUE(bound->invokeMethod("sum", {1, 2}).isInt()) << "an int result stays an int";
    // A virtual member bound on the base dispatches to the override.
    EXPECT_EQ(square->invokeMethod("area", {}).toNumber(), 4);
}

TEST(Class, DynamicClassesKeepKeysInInsertionOrder)
{
    auto open = rt::make<Open>();
    open->writeProperty("z", 1);
    open->writeProperty("a", 2);
    open->writeProperty("fixed", 5);
    open->writeProperty("m", 3);
    // "fixed" was written between "a" and "m" but went to the declared field, so it is missing
    // from the keys.
    EXPECT_EQ(open->keys(), QStringList({"z", "a", "m"}));
    EXPECT_EQ(open->fixed, 5);
    EXPECT_TRUE(open->deleteKey("a"));
    // Deleting the middle key leaves the order of the others as it was.
    EXPECT_EQ(open->keys(), QStringList({"z", "m"}));
    EXPECT_TRUE(open->isDynamic());
    EXPECT_FALSE(rt::make<Square>()->isDynamic());
}

TEST(Class, NewInstanceWithAndWithoutArguments)
{
    const rt::Class& c = Square::staticClass();
    // The unchecked cast is valid because the factory of this class returns a Square on each path.
    EXPECT_EQ(std::static_pointer_cast<Square>(c.newInstance({5}))->side(), 5);
    EXPECT_EQ(std::static_pointer_cast<Square>(c.newInstance())->side(), 1);
    EXPECT_THROW(c.newInstance({"x"}), rt::ArgumentError);
    // An interface cannot be created and raises the same error as a bad argument.
    EXPECT_THROW(IShape::staticClass().newInstance(), rt::ArgumentError);
    // Creating the root class yields a PlainObject rather than a bare Object.
    EXPECT_TRUE(dynamic_cast<rt::PlainObject*>(rt::Object::staticClass().newInstance().get()));
}

TEST(Class, ClassAliases)
{
    auto& registry = rt::ClassRegistry::instance();
    registry.registerClassAlias("test.shapes.Square", Square::staticClass());
    EXPECT_EQ(registry.classByAlias("test.shapes.Square"), &Square::staticClass());
    // The alias works in both directions, from text to class and back; an unknown alias gives null
    // instead of throwing.
    EXPECT_EQ(registry.aliasOf(Square::staticClass()), "test.shapes.Square");
    EXPECT_EQ(registry.classByAlias("unknown"), nullptr);
}

TEST(Dictionary, KeysByIdentityAndText)
{
    auto dict = rt::Dictionary::create();
    auto a = rt::PlainObject::create();
    auto b = rt::PlainObject::create();
    // Both objects are empty and look alike, so only identity keeps their entries apart.
    dict->set(rt::Value(a), "A");
    dict->set(rt::Value(b), "B");
    dict->set(Square::staticClass().value(), "class");
    dict->set(rt::Value(1), "one");
    EXPECT_EQ(dict->get(rt::Value(a)).toString(), "A");
    EXPECT_EQ(dict->get(rt::Value(b)).toString(), "B");
    EXPECT_EQ(dict->get(Square::staticClass().value()).toString(), "class");
    // The number 1 and the text "1" reach the same entry, which is why the size below is 4.
    EXPECT_EQ(dict->get(rt::Value("1")).toString(), "one");
    EXPECT_EQ(dict->size(), 4);
    EXPECT_TRUE(dict->remove(rt::Value(a)));
    EXPECT_FALSE(dict->contains(rt::Value(a)));
    // With the first key removed, the second one inserted moves to the front.
    EXPECT_EQ(dict->keyValues().front().objectPtr(), b.get());
}

TEST(Array, IndexedPropertiesAndLength)
{
    auto array = rt::Array::of({"a", "b"});
    EXPECT_EQ(array->readProperty("1").toString(), "b");
    EXPECT_EQ(array->readProperty("length").toInt(), 2);
    // Writing index 3 of a two-item array stretches it to length 4 and leaves index 2 undefined.
    array->writeProperty("3", "d");
    EXPECT_EQ(array->length(), 4);
    EXPECT_TRUE(array->at(2).isUndefined());
    array->writeProperty("extra", 1);
    // The gap at index 2 is still listed, and a name that is not an index follows the indexes.
    EXPECT_EQ(array->keys(), QStringList({"0", "1", "2", "3", "extra"}));
    EXPECT_EQ(rt::Vector::create("String")->qualifiedClassName(), "Vector.<String>");
}

} // namespace
