#pragma once

#include "os/kernel/lang/IMetaValue.h"
#include "rt/core/Array.h"

namespace os::kernel::expression {

class IExpressionFactory;
class ICompositeExpression;
using IExpressionFactoryPtr = std::shared_ptr<IExpressionFactory>;

// One node of an expression tree: a named, typed value that knows the factory
// that made it and the composite that holds it, renders a text form and
// validates itself.
class IExpression : public virtual lang::IMetaValue {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IExpressionFactory> factory() const = 0;
    virtual void setFactory(const std::shared_ptr<IExpressionFactory>& factory) = 0;
    // The composite that holds the node (seen weakly: a parent owns its children).
    virtual std::shared_ptr<ICompositeExpression> parent() const = 0;
    virtual void setParent(const std::shared_ptr<ICompositeExpression>& parent) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString scope() const = 0;
    virtual void setScope(const QString& scope) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    virtual QString error() const = 0;
    virtual void setError(const QString& error) = 0;
    virtual QString expressionString() const = 0;
    // True when valid; the nodes that fail go into `invalid` when one is given.
    virtual bool validate(const rt::ArrayPtr& invalid = nullptr) = 0;
};

using IExpressionPtr = std::shared_ptr<IExpression>;

} // namespace os::kernel::expression
