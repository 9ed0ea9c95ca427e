/*
 * Builds expression nodes from a kind name or an XML element and ties each one to the factory that
 * built it. createExpressionXML works out the kind and name, createExpression picks the class and
 * passes the new node through own, and only then does the node receive the element through setXML.
 * The counter g_depth is shared by the factories of the program, so nested readings count together
 * whichever factory runs them. constantText and callName are hooks for the text form, which a
 * derived factory can override.
 */
#include "os/kernel/expression/ExpressionFactory.h"

#include "os/kernel/expression/ConstantExpression.h"
#include "os/kernel/expression/FunctionExpression.h"
#include "os/kernel/expression/LiteralExpression.h"
#include "os/kernel/expression/VariableExpression.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::kernel::expression {

RT_DEFINE_CLASS(ExpressionFactory, "os.kernel.expression::ExpressionFactory", b)
{
    b.base<lang::Factory>()
        .implements<IExpressionFactory>()
        .property("data", &ExpressionFactory::data, &ExpressionFactory::setData)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<ExpressionFactory>(); });
}

namespace {
const rt::Logger& logger()
{
    // Created on the first call and kept, so it does not depend on the order in which static
    // objects are set up.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("os.kernel.expression.ExpressionFactory"));
    return log;
}

// How many element readings are under way, one inside the other. One thread
// reads; a reading that throws still unwinds its level.
int g_depth = 0;

// Counts one level for as long as it lives. Copying is deleted because a copy would count down
// twice for a single count up.
struct DepthLevel {
    DepthLevel() { ++g_depth; }
    ~DepthLevel() { --g_depth; }
    DepthLevel(const DepthLevel&) = delete;
    DepthLevel& operator=(const DepthLevel&) = delete;
};
} // namespace

ExpressionFactory::ExpressionFactory(const rt::Value& type) : Factory(type) {}

ExpressionFactory::~ExpressionFactory() = default;

void ExpressionFactory::setData(const rt::Value& data)
{
    m_data = data;
}

QString ExpressionFactory::textArgument(const rt::Value& argument)
{
    return argument.isString() ? argument.stringValue() : QString();
}

// Null passes through, so createExpression can wrap the result of any make call.
IExpressionPtr ExpressionFactory::own(const IExpressionPtr& expression)
{
    if (expression)
        expression->setFactory(self<ExpressionFactory>());
    return expression;
}

// Kind names are compared exactly, case included; an unknown kind such as "operator" gives null,
// which callers must test for. Only a constant keeps the argument as it is: the number 5 makes a
// constant of 5, but a variable without a name.
IExpressionPtr ExpressionFactory::createExpression(const QString& kind, const rt::Value& argument)
{
    if (kind == FunctionExpression::CLASSIFICATION)
        return own(rt::make<FunctionExpression>(textArgument(argument)));
    if (kind == VariableExpression::CLASSIFICATION)
        return own(rt::make<VariableExpression>(textArgument(argument)));
    if (kind == ConstantExpression::CLASSIFICATION)
        return own(rt::make<ConstantExpression>(argument));
    if (kind == LiteralExpression::CLASSIFICATION)
        return own(rt::make<LiteralExpression>(textArgument(argument)));
    return nullptr;
}

IExpressionPtr ExpressionFactory::createExpressionXML(const rt::XmlPtr& xml)
{
    if (!xml || !xml->isElement())
        return nullptr;
    // Tested before this reading is counted. The first element sees 0, one nested 255 levels below
    // it sees 255 and is still read, and the next level sees 256 and is skipped.
    if (g_depth >= MAX_DEPTH) {
        logger().warn(QStringLiteral("{0} nested deeper than {1} levels: skipped"), xml->localName(), MAX_DEPTH);
        return nullptr;
    }
    // Must stay alive across setXML, so that readings started from there count as one level
    // deeper.
    const DepthLevel level;
    const QString classification = xml->attribute(QStringLiteral("classification"));
    const QString kind = classification.isEmpty() ? xml->localName() : classification;
    const IExpressionPtr expression = createExpression(kind, rt::Value(xml->attribute(QStringLiteral("name"))));
    // The factory is already set at this point, so the node can reach it while it takes in its
    // element.
    if (expression)
        expression->setXML(xml);
    return expression;
}

std::shared_ptr<core::IEditor> ExpressionFactory::createExpressionEditor(const IExpressionPtr&, const rt::Value&)
{
    return nullptr;
}

QString ExpressionFactory::getScope(const IExpressionPtr&)
{
    return QString();
}

QString ExpressionFactory::constantText(const ConstantExpression& constant) const
{
    const QString shown = constant.text();
    return shown.isEmpty() ? Expression::NULL_TEXT : shown;
}

// Reads text() and not function.callName(), which asks the factory first and would come back here
// without end.
QString ExpressionFactory::callName(const FunctionExpression& function) const
{
    return function.text();
}

} // namespace os::kernel::expression
