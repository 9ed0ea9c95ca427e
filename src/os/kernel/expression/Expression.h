#pragma once

#include "os/kernel/expression/IExpression.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::expression {

class ExpressionFactory;

// The base node of an expression tree: a meta value whose kind name (its
// classification) names its element and stands for its name until it has one
// of its own. It keeps its factory (which makes its children when it reads
// XML and answers its scope) and sees its parent weakly: the composite that
// holds a node owns it.
//
// Every settable property announces "propertyChange" on a real change. The
// element a node was read from, or first made, stays its element for life.
class Expression : public lang::MetaValue, public virtual IExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("expression");
    // What a text form shows for a missing child, operand or text.
    static inline const QString NULL_TEXT = QStringLiteral("null");

    explicit Expression(const QString& name = QString(), const rt::Value& value = rt::Value(),
                        const rt::Value& type = rt::Value());
    ~Expression() override;

    // The classification: the element a node makes is named after its kind.
    QString classType() const override;
    // The own name, else the classification.
    QString name() const override;

    IExpressionFactoryPtr factory() const override { return m_factory; }
    void setFactory(const IExpressionFactoryPtr& factory) override;
    std::shared_ptr<ICompositeExpression> parent() const override { return m_parent.lock(); }
    void setParent(const std::shared_ptr<ICompositeExpression>& parent) override;
    bool editable() const override { return m_editable; }
    void setEditable(bool editable) override;
    QString classification() const override { return m_classification; }
    void setClassification(const QString& classification) override;
    // The own text, else the name.
    QString text() const override;
    void setText(const QString& text) override;
    // The explicit scope, else the factory's answer for this node.
    QString scope() const override;
    void setScope(const QString& scope) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;
    QString error() const override { return m_error; }
    void setError(const QString& error) override;
    // The text, or the word null without one.
    QString expressionString() const override;
    // A leaf is always valid.
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

    // Base record, then the children (composites), then `classification`
    // when it differs from the element's name.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

    // A node's text form, the word null for none.
    static QString formOf(const IExpressionPtr& expression);

protected:
    const QString& ownText() const { return m_text; }
    QString ownName() const { return MetaValue::name(); }
    // Records a failed check of this node: the error, and the node in the
    // list when one is given. Answers false.
    bool invalidate(const QString& message, const rt::ArrayPtr& invalid);
    // The factory as the class whose hooks shape leaves and calls in text;
    // null for a node made without one.
    std::shared_ptr<ExpressionFactory> expressionFactory() const;

    virtual void marshalExpressions(const rt::XmlPtr&) {}
    virtual void unmarshalExpressions(const rt::XmlPtr&) {}

    // The first text child of an element (null when it has none), and its
    // replacement (appended when there is none).
    static rt::XmlPtr firstText(const rt::XmlPtr& xml);
    static void setFirstText(const rt::XmlPtr& xml, const QString& text);
    // `dataType` as the type's name, read back through the type manager.
    void marshalDataType(const rt::XmlPtr& xml);
    void unmarshalDataType(const rt::XmlPtr& xml);

private:
    IExpressionFactoryPtr m_factory;
    std::weak_ptr<ICompositeExpression> m_parent;
    bool m_editable = false;
    QString m_classification = CLASSIFICATION;
    QString m_text;
    QString m_scope;
    QString m_state;
    QString m_error;
};

using ExpressionPtr = std::shared_ptr<Expression>;

} // namespace os::kernel::expression
