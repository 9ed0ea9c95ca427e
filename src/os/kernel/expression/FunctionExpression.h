#pragma once

#include "os/kernel/expression/CompositeExpression.h"
#include "os/kernel/expression/IFunctionExpression.h"

namespace os::kernel::expression {

// A call whose parameters are its children. addParameter takes variables and
// constants only; children read from XML or added with addChild are not
// restricted. The factory that made it decides the name it is called by in
// a text form (a SQL factory allows the aggregates alone).
class FunctionExpression : public CompositeExpression, public virtual IFunctionExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("function");
    static inline const QString ILLEGAL_PARAMETER =
        QStringLiteral("必须添加类型为IVariableExpression或者IConstantExpression的子表达式");
    // A call by a name the text form does not allow.
    static inline const QString UNSUPPORTED_FUNCTION = QStringLiteral("不支持的函数");

    // Each parameter goes through addParameter.
    explicit FunctionExpression(const QString& name = QString(), const rt::ArrayPtr& parameters = nullptr);
    ~FunctionExpression() override;

    rt::Value result() const override { return m_result; }
    void setResult(const rt::Value& result) override;
    rt::IListPtr parameters() const override { return children(); }
    // Raises IllegalOperationError for anything but a variable or a constant.
    void addParameter(const IExpressionPtr& expression) override;
    void removeParameter(const IExpressionPtr& expression) override { removeChild(expression); }

    // The name it is called by, or empty text when the text form does not
    // allow its name: then the call renders as the word null and fails
    // validation.
    virtual QString callName() const;

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

protected:
    // The kinds that declare a least number of parameters (the aggregates)
    // validate against it; other calls need two.
    int requiredSize() const override { return minSize() > 0 ? minSize() : 2; }
    void addParameters(const rt::ArrayPtr& parameters);

private:
    rt::Value m_result = rt::Value::null();
};

using FunctionExpressionPtr = std::shared_ptr<FunctionExpression>;

} // namespace os::kernel::expression
