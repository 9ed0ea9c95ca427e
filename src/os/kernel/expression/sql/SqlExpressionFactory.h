#pragma once

#include "os/kernel/expression/ExpressionFactory.h"

namespace os::kernel::expression::sql {

// Makes the nodes of SQL SELECT statements by kind name (the leaves and any
// other kind through the generic factory, each with this factory) and from
// their elements, and gives each node its scope from its parent: "select",
// "relational", "function", "groupBy", "orderBy" or none. The nodes it
// makes write constants as SQL literals and calls only by the aggregates'
// names. getInstance() gives one process-wide instance; a query makes its own.
class SqlExpressionFactory : public ExpressionFactory {
    RT_OBJECT
public:
    static inline const QString SELECT_SCOPE = QStringLiteral("select");
    static inline const QString RELATIONAL_SCOPE = QStringLiteral("relational");
    static inline const QString FUNCTION_SCOPE = QStringLiteral("function");
    static inline const QString GROUP_BY_SCOPE = QStringLiteral("groupBy");
    static inline const QString ORDER_BY_SCOPE = QStringLiteral("orderBy");

    SqlExpressionFactory();
    ~SqlExpressionFactory() override;

    static std::shared_ptr<SqlExpressionFactory> getInstance();

    IExpressionPtr createExpression(const QString& kind, const rt::Value& argument = rt::Value::null()) override;
    QString getScope(const IExpressionPtr& expression) override;

    QString constantText(const ConstantExpression& constant) const override;
    QString callName(const FunctionExpression& function) const override;
};

using SqlExpressionFactoryPtr = std::shared_ptr<SqlExpressionFactory>;

} // namespace os::kernel::expression::sql
