#pragma once

#include "os/kernel/expression/Expression.h"
#include "os/kernel/expression/ICompositeExpression.h"

namespace os::kernel::expression {

// A node with an ordered list of children, which it owns. It is the parent
// of each child it holds; a node sits in one list only, so adding a node
// that another composite (or another list of this one) holds first takes it
// out of there, with that list's own announcement. Removing a node clears
// its parent link only when that link is this composite.
//
// Its element holds exactly its children's elements; reading an element
// replaces the children with the nodes the factory makes of its child
// elements (none without a factory). Elements nested deeper than the
// factory reads are skipped.
class CompositeExpression : public Expression, public virtual ICompositeExpression {
    RT_OBJECT
public:
    static inline const QString CHILDREN_CHANGE = ICompositeExpression::CHILDREN_CHANGE;
    // Fewer children than a composite needs.
    static inline const QString TOO_FEW_CHILDREN = QStringLiteral("参数量必须大于1");

    explicit CompositeExpression(const QString& name = QString(), const rt::Value& value = rt::Value(),
                                 const rt::Value& type = rt::Value());
    ~CompositeExpression() override;

    int minSize() const override { return m_minSize; }
    int maxSize() const override { return m_maxSize; }
    // The number of children, capped at maxSize when that is 0 or more.
    int size() const override;

    // A new empty list: composites always have one.
    rt::IListPtr createChildren() override;
    // Makes this composite the parent of each item, then announces the new
    // list as the base record does.
    void setChildren(const rt::IListPtr& children) override;

    IExpressionPtr child() const override { return getChild(0); }
    void setChild(const IExpressionPtr& expression) override { setChild(0, expression); }
    int getChildIndex(const IExpressionPtr& expression) const override;
    IExpressionPtr getChild(int index) const override;
    void setChild(int index, const IExpressionPtr& expression) override;
    void addChild(const IExpressionPtr& expression) override;
    void addChildren(const rt::IListPtr& expressions) override;
    void removeChild(const IExpressionPtr& expression) override;
    void removeChildren(const rt::IListPtr& expressions) override;

    // Empty without children; else the text and the first `size` children's
    // forms in parentheses, separated by ",".
    QString expressionString() const override;
    // Fewer children than requiredSize() fail; else every child is validated
    // and each failing child is listed.
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

    // A composite's content is its children: the base record's value, which
    // it would take from the first child node, is not kept.
    void unmarshal(const rt::XmlPtr& xml) override;

    // Takes the node out of whichever of this composite's lists or slots
    // holds it, with that list's announcement, and clears its parent link.
    // Answers whether it held the node.
    virtual bool release(const IExpressionPtr& expression);

protected:
    void setSizes(int minSize, int maxSize);
    // The fewest children that validate: two, unless a kind says otherwise.
    virtual int requiredSize() const { return 2; }
    // Validates every child; each failing one (a missing one counts) is listed.
    bool validateChildren(const rt::ArrayPtr& invalid) { return validateAll(children(), invalid); }
    // The same for any list of nodes, and for one node held in a slot.
    static bool validateAll(const rt::IListPtr& list, const rt::ArrayPtr& invalid);
    static bool validateOne(const IExpressionPtr& expression, const rt::ArrayPtr& invalid);
    // Children's forms, in order, joined by the separator.
    QString joinedChildren(const QString& separator, int from = 0, int count = -1) const
    {
        return joinedForms(children(), separator, from, count);
    }
    static QString joinedForms(const rt::IListPtr& list, const QString& separator, int from = 0, int count = -1);

    // Takes the node from its current parent (this one included) and makes
    // this composite its parent.
    void adopt(const IExpressionPtr& expression);
    // Clears the node's parent link when it is this composite.
    void disown(const IExpressionPtr& expression);
    // A plain event of the type, when someone listens.
    void announce(const QString& type);
    std::shared_ptr<ICompositeExpression> selfComposite();

    // The factory's node for a child element (null without a factory, or for
    // an element it makes nothing of).
    IExpressionPtr readChild(const rt::XmlPtr& element) const;
    // The list operations of the children, for any list of nodes this
    // composite holds, each announcing `eventType` (bulk ones once). A
    // missing node is not added; setting one stores it.
    static int indexIn(const rt::IListPtr& list, const IExpressionPtr& expression);
    static IExpressionPtr itemIn(const rt::IListPtr& list, int index);
    void setIn(const rt::IListPtr& list, const QString& eventType, int index, const IExpressionPtr& expression);
    void addIn(const rt::IListPtr& list, const QString& eventType, const IExpressionPtr& expression);
    void addAllIn(const rt::IListPtr& list, const QString& eventType, const rt::IListPtr& expressions);
    void removeIn(const rt::IListPtr& list, const QString& eventType, const IExpressionPtr& expression);
    // Given the list itself, empties it.
    void removeAllIn(const rt::IListPtr& list, const QString& eventType, const rt::IListPtr& expressions);
    // Removes a node from one of this composite's lists (no parent change),
    // announcing `eventType`; false when the list does not hold it.
    bool takeFrom(const rt::IListPtr& list, const IExpressionPtr& expression, const QString& eventType);

    // Lists kept in a wrapper element of their own: writing replaces the
    // element's wrappers of that name by one holding each node's element;
    // reading empties the list and fills it with the nodes made of the
    // wrapper's elements named `itemName`, announcing `eventType` once.
    static void writeList(const rt::XmlPtr& xml, const QString& wrapperName, const rt::IListPtr& list);
    void readList(const rt::XmlPtr& xml, const QString& wrapperName, const QString& itemName, const rt::IListPtr& list,
                  const QString& eventType);
    // Whether the element has a child of that name, and the factory's node
    // for the first one.
    IExpressionPtr readFirst(const rt::XmlPtr& xml, const QString& name, bool* present) const;

    void marshalExpressions(const rt::XmlPtr& xml) override;
    void unmarshalExpressions(const rt::XmlPtr& xml) override;

private:
    int m_minSize = 0;
    int m_maxSize = -1;
};

using CompositeExpressionPtr = std::shared_ptr<CompositeExpression>;

} // namespace os::kernel::expression
