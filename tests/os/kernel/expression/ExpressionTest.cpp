// The C library's MIN and MAX macros come first: the aggregates keep their names.
#include "os/kernel/KernelClasses.h"
#include "os/kernel/expression/ConstantExpression.h"
#include "os/kernel/expression/ExpressionFactory.h"
#include "os/kernel/expression/FunctionExpression.h"
#include "os/kernel/expression/LiteralExpression.h"
#include "os/kernel/expression/VariableExpression.h"
#include "os/kernel/expression/functional/MAX.h"
#include "os/kernel/expression/functional/MIN.h"
#include "os/kernel/expression/functional/SUM.h"
#include "os/kernel/expression/logical/AND.h"
#include "os/kernel/expression/logical/NOT.h"
#include "os/kernel/expression/relational/EQ.h"
#include "os/kernel/expression/relational/NEQ.h"
#include "os/kernel/lang/Type.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/core/ValueTraits.h"
#include "rt/events/Event.h"

#include <gtest/gtest.h>
#include <sys/param.h>

#include <functional>

namespace {

using namespace os::kernel::expression;

// Listener target that counts calls. It is an rt::Object because rt::Listener is given an object
// and one of its member functions.
struct Counter : rt::Object {
    int count = 0;
    void onEvent(const rt::EventPtr&) { ++count; }
};

// Gives each test a generic factory and short builders for expression trees. Singletons are reset
// before and after each test, so what one test leaves in them cannot reach the next.
struct ExpressionTest : ::testing::Test {
    void SetUp() override
    {
        os::kernel::registerKernelClasses();
        rt::Singletons::resetAll();
    }
    void TearDown() override { rt::Singletons::resetAll(); }

    // Initialised with the fixture, hence before SetUp registers the classes and resets the
    // singletons.
    const ExpressionFactoryPtr factory = rt::make<ExpressionFactory>();

    // Returns null when the factory knows no kind for the root element, so callers check the node
    // first where that can happen.
    IExpressionPtr read(const QString& markup) { return factory->createExpressionXML(rt::Xml::parse(markup)); }
    static IExpressionPtr var(const char* name) { return rt::make<VariableExpression>(QString::fromLatin1(name)); }
    static IExpressionPtr constant(const rt::Value& value) { return rt::make<ConstantExpression>(value); }
    // Builds a node of type T by adding the children one at a time. Since it uses addChild, a
    // child that already sits in another composite is moved out of it. The number of children is
    // not checked, so incomplete operators can be built on purpose.
    template <class T>
    static std::shared_ptr<T> of(std::initializer_list<IExpressionPtr> children)
    {
        const auto node = rt::make<T>();
        for (const IExpressionPtr& child : children)
            node->addChild(child);
        return node;
    }
    // Wraps the nodes as values in a list, the form the operand setters take; the nodes get no
    // parent here.
    static std::shared_ptr<rt::ArrayList> listOf(std::initializer_list<IExpressionPtr> items)
    {
        const auto list = rt::ArrayList::create();
        for (const IExpressionPtr& item : items)
            list->addItem(rt::toValue(item));
        return list;
    }
};

TEST_F(ExpressionTest, ReadsTheKindFromTheClassificationOrTheElementName)
{
    struct Case {
        const char* markup;
        const char* classType;
        const char* name;
    };
    // A classification attribute decides the kind ahead of the element's name. Without a name
    // attribute the node's name falls back to its kind, as "literal" shows.
    const Case cases[] = {
        {"<variable name=\"x\"/>", "os.kernel.expression::VariableExpression", "x"},
        {"<expression classification=\"variable\" name=\"x\"/>", "os.kernel.expression::VariableExpression", "x"},
        {"<literal>a + 1</literal>", "os.kernel.expression::LiteralExpression", "literal"},
        {"<function name=\"sum\"><variable name=\"a\"/></function>", "os.kernel.expression::FunctionExpression", "sum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const IExpressionPtr node = read(QString::fromLatin1(c.markup));
        ASSERT_TRUE(node);
        // Qualified names put a double colon before the class name, unlike the dotted names used
        // for registry lookups.
        EXPECT_EQ(node->getClass().qualifiedName(), QString::fromLatin1(c.classType));
        EXPECT_EQ(node->name(), QString::fromLatin1(c.name));
        // A node remembers the factory that read it.
        EXPECT_EQ(node->factory(), factory);
    }
    // The result is null, not an exception, for an element without a known kind.
    EXPECT_FALSE(read(QStringLiteral("<eq/>"))) << "the generic factory makes no operators";

    const IExpressionPtr renamed = read(QStringLiteral("<expression classification=\"variable\" name=\"x\"/>"));
    const rt::XmlPtr written = renamed->getXML();
    // The element name read is written back, so "expression" needs its classification attribute to
    // be readable again. A variable built in code is written without that attribute.
    EXPECT_EQ(written->localName(), QStringLiteral("expression"));
    EXPECT_EQ(written->attribute(QStringLiteral("classification")), QStringLiteral("variable"));
    EXPECT_FALSE(
        rt::make<VariableExpression>(QStringLiteral("y"))->getXML()->hasAttribute(QStringLiteral("classification")));
    EXPECT_FALSE(rt::make<VariableExpression>()->getXML()->hasAttribute(QStringLiteral("name")))
        << "a variable has no name but its own";
    // Operators, unlike variables, bring a default name, so "and" is written even though nobody
    // set it.
    EXPECT_EQ(rt::make<logical::AND>()->getXML()->attribute(QStringLiteral("name")), QStringLiteral("and"));
    EXPECT_EQ(rt::make<logical::AND>()->getXML()->attribute(QStringLiteral("label")), QStringLiteral("boolean"));
}

TEST_F(ExpressionTest, ConstantsAndLiteralsKeepTheirTextAcrossARoundTrip)
{
    const IExpressionPtr empty = read(QStringLiteral("<constant/>"));
    EXPECT_TRUE(empty->value().isNullish());
    EXPECT_EQ(empty->expressionString(), QStringLiteral("null"));
    const rt::XmlPtr written = empty->getXML();
    EXPECT_EQ(written->text(), QStringLiteral("null"));
    // The round trip keeps the text but not the type: a null value is written as "null" and comes
    // back as the string "null".
    EXPECT_EQ(read(written->toXMLString())->value().toString(), QStringLiteral("null"));

    EXPECT_EQ(read(QStringLiteral("<constant value=\"7\"/>"))->value().isNullish(), true)
        << "a constant's value comes from its text alone";
    EXPECT_EQ(factory->createExpression(QStringLiteral("constant"), 5)->expressionString(), QStringLiteral("5"));
    // Leaving out the value gives the same "null" text as an empty constant element.
    EXPECT_EQ(factory->createExpression(QStringLiteral("constant"))->expressionString(), QStringLiteral("null"));

    const IExpressionPtr literal = read(QStringLiteral("<literal>count(*)</literal>"));
    // A literal's text is passed through as it stands, without being parsed as a function call.
    EXPECT_EQ(literal->expressionString(), QStringLiteral("count(*)"));
    EXPECT_EQ(rt::make<LiteralExpression>()->getXML()->text(), QStringLiteral("null"));

    const auto typed = read(QStringLiteral("<variable name=\"d\" dataType=\"date\"/>"));
    // The attribute's text is resolved to a type object, which the node keeps.
    ASSERT_TRUE(typed->dataType());
    EXPECT_EQ(typed->dataType()->name(), QStringLiteral("date"));
    // Editing a returned element does not alter the node: the next getXML still carries the data
    // type.
    typed->getXML()->removeAttribute(QStringLiteral("dataType"));
    EXPECT_EQ(typed->getXML()->attribute(QStringLiteral("dataType")), QStringLiteral("date"));
}

TEST_F(ExpressionTest, ReadingAnElementReplacesTheChildren)
{
    const IExpressionPtr node =
        read(QStringLiteral("<function name=\"f\"><variable name=\"a\"/><variable name=\"b\"/></function>"));
    const auto function = std::dynamic_pointer_cast<FunctionExpression>(node);
    // Holding the old child keeps it alive past the replacement, so its cleared parent can be
    // checked.
    const IExpressionPtr oldChild = function->getChild(0);
    // Four elements are read and three kept: x, y and 3. The unknown one leaves no gap, so the
    // constant ends up at index 2.
    function->setXML(rt::Xml::parse(QStringLiteral(
        "<function name=\"f\"><variable name=\"x\"/><unknown/><literal>y</literal><constant>3</constant></function>")));
    ASSERT_EQ(function->size(), 3) << "an element the factory makes nothing of is skipped";
    EXPECT_EQ(function->expressionString(), QStringLiteral("f(x,y,3)"));
    EXPECT_FALSE(oldChild->parent());
    EXPECT_EQ(function->getChild(2)->parent(), function);
    EXPECT_EQ(function->getXML()->childCount(), 3);

    // A literal is refused as a parameter by the constructor and by addParameter, although the
    // literal y was accepted above when read from an element.
    EXPECT_THROW(rt::make<FunctionExpression>(QStringLiteral("f"),
                                              rt::Array::create({rt::toValue(rt::make<LiteralExpression>())})),
                 rt::IllegalOperationError);
    try {
        function->addParameter(rt::make<LiteralExpression>(QStringLiteral("z")));
    } catch (const rt::IllegalOperationError& error) {
        EXPECT_EQ(error.message(), FunctionExpression::ILLEGAL_PARAMETER);
    }
    // The refused literal was not added, so the three children from the element remain.
    EXPECT_EQ(function->size(), 3);
}

// Each operator puts its own parentheses around its operands, so nesting needs no precedence rules
// but can double them.
TEST_F(ExpressionTest, RendersWithoutPrecedence)
{
    const auto eq = [](IExpressionPtr a, IExpressionPtr b) { return of<relational::EQ>({a, b}); };
    struct Case {
        IExpressionPtr node;
        const char* form;
    };
    // NOT writes "!(" and ")" around a child that already renders as "(a == 5)", hence the doubled
    // pair. Too few operands still render: EQ with one child gives "(a)", and an empty SUM gives
    // an empty string, not "sum()". The bare Operator fills its missing right side with "null".
    const Case cases[] = {
        {eq(var("a"), constant(5)), "(a == 5)"},
        {of<logical::NOT>({eq(var("a"), constant(5))}), "!((a == 5))"},
        {of<logical::NOT>({}), "!()"},
        {of<logical::AND>({eq(var("a"), constant(5)), of<relational::NEQ>({var("b"), constant(6)})}),
         "((a == 5) && (b != 6))"},
        {of<relational::EQ>({var("a")}), "(a)"},
        {of<relational::EQ>({var("a"), var("b"), var("c")}), "(a == b == c)"},
        {of<functional::SUM>({var("a"), var("b")}), "sum(a,b)"},
        {of<functional::SUM>({}), ""},
        {of<Operator>({var("a")}), "(a operator null)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.node->expressionString(), QString::fromLatin1(c.form));
    EXPECT_EQ(rt::make<functional::MIN>()->name(), QStringLiteral("min"));
    EXPECT_EQ(rt::make<functional::MAX>()->name(), QStringLiteral("max"));
}

TEST_F(ExpressionTest, OperandsReplaceExistingPositions)
{
    const auto eq = of<relational::EQ>({var("a"), var("b")});
    // The right operands start at index 1: a stays, x replaces b, and y and z are appended beyond
    // the old end.
    eq->setRightOperands(listOf({var("x"), var("y"), var("z")}));
    EXPECT_EQ(eq->expressionString(), QStringLiteral("(a == x == y == z)"));
    eq->setLeftOperand(var("l"));
    EXPECT_EQ(eq->leftOperand()->name(), QStringLiteral("l"));
    // Replacing the left operand touches index 0 only, so x, y and z are still there.
    EXPECT_EQ(eq->rightOperands()->length(), 3);

    const auto empty = rt::make<relational::EQ>();
    EXPECT_THROW(empty->setRightOperand(var("r")), rt::RangeError) << "an operand position must exist";
    // Removing a node that is not a child also throws, instead of doing nothing.
    EXPECT_THROW(empty->removeChild(var("r")), rt::RangeError);
    EXPECT_EQ(empty->size(), 0);

    const auto negation = of<logical::NOT>({var("c")});
    // NOT has a single operand and it counts as the right one. Setting a left operand is ignored,
    // and reading it gives null.
    negation->setLeftOperand(var("ignored"));
    EXPECT_FALSE(negation->leftOperand());
    EXPECT_EQ(negation->rightOperand()->name(), QStringLiteral("c"));
}

TEST_F(ExpressionTest, ANodeSitsInOneListOnly)
{
    const IExpressionPtr shared = var("s");
    const auto first = of<logical::AND>({shared, var("a")});
    const auto second = of<logical::AND>({var("b")});
    const auto heard = rt::make<Counter>();
    // Listening starts after the composites are built, so only later changes are counted.
    first->addEventListener(CompositeExpression::CHILDREN_CHANGE, rt::Listener(heard.get(), &Counter::onEvent));

    // Adding a node that has a parent takes it out of the old composite first, which keeps parent
    // and child lists in agreement.
    second->addChild(shared);
    EXPECT_EQ(heard->count, 1) << "the first composite announces the move";
    EXPECT_EQ(first->getChildIndex(shared), -1);
    EXPECT_EQ(shared->parent(), second);

    second->removeChild(shared);
    EXPECT_FALSE(shared->parent());
    EXPECT_EQ(first->size(), 1);
    EXPECT_EQ(heard->count, 1) << "removing it from the second clears no other link";

    // first holds a and s at this point. Setting s at index 0 removes it from index 1 and
    // overwrites a, which leaves s alone.
    first->addChild(shared);
    first->setChild(0, shared);
    EXPECT_EQ(first->expressionString(), QStringLiteral("(s)")) << "a move within a list replaces in place";

    const IExpressionPtr replaced = first->getChild(0);
    first->setChild(0, var("n"));
    // A node pushed out by setChild loses its parent, just like a removed one.
    EXPECT_FALSE(replaced->parent());
    // Only one child is left, so index 3 is outside the list; setChild does not extend it.
    EXPECT_THROW(first->setChild(3, var("m")), rt::RangeError);
}

// Checks both results of validate: the returned flag with the node's error text, and the array
// that collects the failing nodes.
TEST_F(ExpressionTest, ValidatesWithItsMessages)
{
    const auto emptyAnd = rt::make<logical::AND>();
    const auto halfEq = of<relational::EQ>({var("a")});
    const auto oneSum = of<functional::SUM>({var("a")});
    const auto oneCall = of<FunctionExpression>({var("a")});
    struct Case {
        IExpressionPtr node;
        bool valid;
        QString error;
    };
    // The minimum depends on the class: one child is enough for SUM, but too few for a
    // FunctionExpression. Valid nodes keep an empty error.
    const Case cases[] = {
        {emptyAnd, false, LogicalOperator::NO_CONDITION},
        {halfEq, false, Operator::MISSING_OPERAND},
        {oneSum, true, QString()},
        {oneCall, false, CompositeExpression::TOO_FEW_CHILDREN},
        {of<relational::EQ>({var("a"), constant(1)}), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->expressionString().toStdString());
        const auto invalid = rt::Array::create();
        EXPECT_EQ(c.node->validate(invalid), c.valid);
        EXPECT_EQ(c.node->error(), c.error);
        // A node that fails by itself appends itself once; a valid one appends nothing.
        EXPECT_EQ(invalid->length(), c.valid ? 0 : 1);
    }

    // A failing child lists itself and is listed again by its composite.
    const auto outer = of<logical::AND>({of<relational::EQ>({var("a")}), var("b")});
    const auto invalid = rt::Array::create();
    EXPECT_FALSE(outer->validate(invalid));
    ASSERT_EQ(invalid->length(), 2);
    // Both entries are the incomplete EQ; the outer AND is not in the list, though its own
    // validate returned false.
    EXPECT_EQ(invalid->at(0).objectPtr(), invalid->at(1).objectPtr());
    EXPECT_TRUE(outer->error().isEmpty()) << "a composite failing through its child keeps its error";

    // halfEq already failed in the loop above and so carries an error. The second operand makes it
    // valid but does not clear the text, so callers must go by the returned flag and not by
    // error().
    halfEq->addChild(var("b"));
    EXPECT_TRUE(halfEq->validate());
    EXPECT_EQ(halfEq->error(), Operator::MISSING_OPERAND) << "a later success leaves the error";
    EXPECT_TRUE(var("v")->scope().isEmpty());
}

} // namespace
