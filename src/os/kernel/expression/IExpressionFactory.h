#pragma once

#include "os/kernel/core/IEditor.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/expression/IExpression.h"
#include "os/kernel/lang/IFactory.h"
#include "rt/xml/Xml.h"

namespace os::kernel::expression {

// Makes expression nodes by kind name or from their XML element, and answers
// a node's scope (its role in its parent).
class IExpressionFactory : public virtual lang::IFactory, public virtual data::IDataAware {
    RT_INTERFACE
public:
    virtual IExpressionPtr createExpression(const QString& kind, const rt::Value& argument = rt::Value::null()) = 0;
    virtual IExpressionPtr createExpressionXML(const rt::XmlPtr& xml) = 0;
    virtual std::shared_ptr<core::IEditor> createExpressionEditor(const IExpressionPtr& expression,
                                                                  const rt::Value& argument = rt::Value::null()) = 0;
    virtual QString getScope(const IExpressionPtr& expression) = 0;
};

} // namespace os::kernel::expression
