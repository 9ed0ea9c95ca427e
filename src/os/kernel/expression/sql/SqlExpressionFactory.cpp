/*
 * Builds the nodes of SQL statements from kind names and answers the questions those nodes ask
 * when they render. createExpression() looks in one of two fixed tables of makers and falls back
 * on the generic factory; either way the result passes through own(), which ties the node to this
 * factory. That tie lets constants and calls come back to constantText() and callName(), which
 * leave the SQL spelling to SqlText. getScope() works from the parent's type alone and stores
 * nothing.
 */
#include "os/kernel/expression/sql/SqlExpressionFactory.h"

#include "os/kernel/expression/ConstantExpression.h"
#include "os/kernel/expression/FunctionExpression.h"
#include "os/kernel/expression/IRelationalOperator.h"
#include "os/kernel/expression/relational/GT.h"
#include "os/kernel/expression/relational/GTE.h"
#include "os/kernel/expression/relational/LT.h"
#include "os/kernel/expression/relational/LTE.h"
#include "os/kernel/expression/sql/AND.h"
#include "os/kernel/expression/sql/AVG.h"
#include "os/kernel/expression/sql/COLUMN.h"
#include "os/kernel/expression/sql/COUNT.h"
#include "os/kernel/expression/sql/EQ.h"
#include "os/kernel/expression/sql/EXISTS.h"
#include "os/kernel/expression/sql/IN.h"
#include "os/kernel/expression/sql/LIKE.h"
#include "os/kernel/expression/sql/MAX.h"
#include "os/kernel/expression/sql/MIN.h"
#include "os/kernel/expression/sql/NEQ.h"
#include "os/kernel/expression/sql/NOT.h"
#include "os/kernel/expression/sql/NOT_EXISTS.h"
#include "os/kernel/expression/sql/NOT_IN.h"
#include "os/kernel/expression/sql/NOT_LIKE.h"
#include "os/kernel/expression/sql/OR.h"
#include "os/kernel/expression/sql/SELECT.h"
#include "os/kernel/expression/sql/SUM.h"
#include "os/kernel/expression/sql/SqlText.h"
#include "os/kernel/expression/sql/TABLE.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

#include <functional>
#include <unordered_map>

// The aggregates below are named MIN and MAX however the C library defines those.
#pragma push_macro("MIN")
#pragma push_macro("MAX")
#undef MIN
#undef MAX

namespace os::kernel::expression::sql {

RT_DEFINE_CLASS(SqlExpressionFactory, "os.kernel.expression.sql::SqlExpressionFactory", b)
{
    // Makes the shared instance reachable by name through the class system; arguments are ignored.
    b.base<ExpressionFactory>().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(SqlExpressionFactory::getInstance()); });
}

namespace {
using Maker = std::function<IExpressionPtr(const QString&)>;

// Makes a node that needs no argument. The maker still accepts a text and drops it, so that it
// fits the same table as the makers from named().
template <class T>
Maker make()
{
    return [](const QString&) -> IExpressionPtr { return rt::make<T>(); };
}

// Passes the text to the constructor as the node's name, as columns and tables need.
template <class T>
Maker named()
{
    return [](const QString& name) -> IExpressionPtr { return rt::make<T>(name); };
}

// The table is built on the first call, so it does not depend on the order in which static objects
// of different source files are initialised. Keys match exactly, case included: "groupBy" is
// found, "groupby" is not. The ordering comparisons come from the relational namespace, the other
// operators from this one.
const std::unordered_map<QString, Maker>& kinds()
{
    static const std::unordered_map<QString, Maker> table{
        {QStringLiteral("and"), make<AND>()},
        {QStringLiteral("or"), make<OR>()},
        {QStringLiteral("not"), make<NOT>()},
        {QStringLiteral("eq"), make<EQ>()},
        {QStringLiteral("neq"), make<NEQ>()},
        {QStringLiteral("gt"), make<relational::GT>()},
        {QStringLiteral("gte"), make<relational::GTE>()},
        {QStringLiteral("lt"), make<relational::LT>()},
        {QStringLiteral("lte"), make<relational::LTE>()},
        {QStringLiteral("like"), make<LIKE>()},
        {QStringLiteral("notLike"), make<NOT_LIKE>()},
        {QStringLiteral("in"), make<IN>()},
        {QStringLiteral("notIn"), make<NOT_IN>()},
        {QStringLiteral("exists"), make<EXISTS>()},
        {QStringLiteral("notExists"), make<NOT_EXISTS>()},
        {QStringLiteral("select"), make<SELECT>()},
        {QStringLiteral("where"), make<WHERE>()},
        {QStringLiteral("groupBy"), make<GROUP_BY>()},
        {QStringLiteral("having"), make<HAVING>()},
        {QStringLiteral("orderBy"), make<ORDER_BY>()},
        {QStringLiteral("column"), named<COLUMN>()},
        {QStringLiteral("table"), named<TABLE>()},
    };
    return table;
}

// Keyed by the function's name, not by a kind. The match is exact, so "sum" is found here and
// "SUM" is not.
const std::unordered_map<QString, Maker>& aggregates()
{
    static const std::unordered_map<QString, Maker> table{
        {QStringLiteral("count"), make<COUNT>()}, {QStringLiteral("sum"), make<SUM>()},
        {QStringLiteral("avg"), make<AVG>()},     {QStringLiteral("max"), make<MAX>()},
        {QStringLiteral("min"), make<MIN>()},
    };
    return table;
}
} // namespace

SqlExpressionFactory::SqlExpressionFactory() = default;

SqlExpressionFactory::~SqlExpressionFactory() = default;

std::shared_ptr<SqlExpressionFactory> SqlExpressionFactory::getInstance()
{
    static std::shared_ptr<SqlExpressionFactory> instance;
    // The pointer is tested on each call because the callback registered below may have dropped
    // the instance; the next call then makes and registers a new one.
    if (!instance) {
        instance = rt::make<SqlExpressionFactory>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

IExpressionPtr SqlExpressionFactory::createExpression(const QString& kind, const rt::Value& argument)
{
    const QString text = textArgument(argument);
    // For a function the text picks the maker: "sum" gives the SQL SUM. A name outside the
    // aggregates skips the kinds() table and goes on to the generic factory.
    if (kind == FunctionExpression::CLASSIFICATION) {
        if (const auto found = aggregates().find(text); found != aggregates().end())
            return own(found->second(text));
    } else if (const auto found = kinds().find(kind); found != kinds().end()) {
        // The text matters only for columns and tables: the kind "table" with the text "orders"
        // gives a TABLE named orders, while "eq" ignores it.
        return own(found->second(text));
    }
    // The argument itself is handed on, not its text, so the generic factory still sees what type
    // of value it is. Its node is owned here too, which gives it SQL spelling.
    return own(ExpressionFactory::createExpression(kind, argument));
}

QString SqlExpressionFactory::getScope(const IExpressionPtr& expression)
{
    // A null expression and a node without a parent both have no scope.
    const auto holder = expression ? expression->parent() : nullptr;
    if (!holder)
        return QString();
    // TABLE writes its alias only in this scope, so changing this answer changes the statement's
    // text.
    if (std::dynamic_pointer_cast<SELECT>(holder))
        return SELECT_SCOPE;
    // The test is on the interface, so any class that implements it counts, not just the operators
    // made by this factory. The first test that matches decides.
    if (std::dynamic_pointer_cast<IRelationalOperator>(holder))
        return RELATIONAL_SCOPE;
    if (std::dynamic_pointer_cast<IFunctionExpression>(holder))
        return FUNCTION_SCOPE;
    if (std::dynamic_pointer_cast<GROUP_BY>(holder))
        return GROUP_BY_SCOPE;
    if (std::dynamic_pointer_cast<ORDER_BY>(holder))
        return ORDER_BY_SCOPE;
    // A parent of any other type gives no scope.
    return QString();
}

QString SqlExpressionFactory::constantText(const ConstantExpression& constant) const
{
    // Quoting and the spelling of null are decided in literal(), so constants must not be quoted a
    // second time by their callers.
    return SqlText::literal(constant.value());
}

QString SqlExpressionFactory::callName(const FunctionExpression& function) const
{
    // Gives empty text for a function that is no aggregate; the name never reaches the statement
    // as it was typed.
    return SqlText::aggregateName(function.text());
}

} // namespace os::kernel::expression::sql

#pragma pop_macro("MAX")
#pragma pop_macro("MIN")
