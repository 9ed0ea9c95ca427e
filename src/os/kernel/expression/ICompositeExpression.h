#pragma once

#include "os/kernel/expression/IExpression.h"
#include "rt/collections/IList.h"

namespace os::kernel::expression {

// A node with an ordered list of child expressions. Every list operation
// announces "childrenChange"; positions outside the list and removals of
// nodes that are not children raise the list's RangeError.
class ICompositeExpression : public virtual IExpression {
    RT_INTERFACE
public:
    static inline const QString CHILDREN_CHANGE = QStringLiteral("childrenChange");

    virtual int minSize() const = 0;
    virtual int maxSize() const = 0;
    virtual int size() const = 0;
    virtual IExpressionPtr child() const = 0;
    virtual void setChild(const IExpressionPtr& expression) = 0;
    virtual int getChildIndex(const IExpressionPtr& expression) const = 0;
    virtual IExpressionPtr getChild(int index) const = 0;
    virtual void setChild(int index, const IExpressionPtr& expression) = 0;
    virtual void addChild(const IExpressionPtr& expression) = 0;
    virtual void addChildren(const rt::IListPtr& expressions) = 0;
    virtual void removeChild(const IExpressionPtr& expression) = 0;
    virtual void removeChildren(const rt::IListPtr& expressions) = 0;
};

using ICompositeExpressionPtr = std::shared_ptr<ICompositeExpression>;

} // namespace os::kernel::expression
