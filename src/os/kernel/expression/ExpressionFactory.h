#pragma once

#include "os/kernel/expression/IExpressionFactory.h"
#include "os/kernel/lang/Factory.h"

namespace os::kernel::expression {

class ConstantExpression;
class FunctionExpression;

// Makes the leaves and generic calls of expression trees by kind name
// ("function", "variable", "constant", "literal"; no operators) and any node
// from its element, and sets itself as each node's factory. Its `data` is
// whatever its owner hands it; the nodes do not read it.
//
// A document may nest deeper than any tree needs: elements more than
// MAX_DEPTH levels below the first one read are skipped with a warning, so a
// hostile document cannot exhaust the stack.
class ExpressionFactory : public lang::Factory, public virtual IExpressionFactory {
    RT_OBJECT
public:
    static constexpr int MAX_DEPTH = 256;

    explicit ExpressionFactory(const rt::Value& type = rt::Value());
    ~ExpressionFactory() override;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override;

    IExpressionPtr createExpression(const QString& kind, const rt::Value& argument = rt::Value::null()) override;
    // The kind is the `classification` attribute, else the element's name;
    // the argument the `name` attribute. The node keeps the element as its XML.
    IExpressionPtr createExpressionXML(const rt::XmlPtr& xml) override;
    // No editor is offered.
    std::shared_ptr<core::IEditor> createExpressionEditor(const IExpressionPtr& expression,
                                                          const rt::Value& argument = rt::Value::null()) override;
    // None here.
    QString getScope(const IExpressionPtr& expression) override;

    // How the nodes this factory made stand in a text form: a constant's
    // value (its text here, the word null without one), and the name a call
    // goes by (its text here; empty text renders it as the word null).
    virtual QString constantText(const ConstantExpression& constant) const;
    virtual QString callName(const FunctionExpression& function) const;

protected:
    // The argument as text, none for anything else.
    static QString textArgument(const rt::Value& argument);
    // Makes this factory the node's and answers the node.
    IExpressionPtr own(const IExpressionPtr& expression);

private:
    rt::Value m_data = rt::Value::null();
};

using ExpressionFactoryPtr = std::shared_ptr<ExpressionFactory>;

} // namespace os::kernel::expression
