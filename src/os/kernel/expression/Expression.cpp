/*
 * Holds a node's properties, announces their changes and supplies fallbacks: text falls back to
 * name, and name to classification. Writing and reading XML follow the same order: the base
 * record, then the hooks through which composites handle children, then the classification.
 * Subclasses build on the protected helpers for text content and data type, and report their own
 * failed checks through invalidate.
 */
#include "os/kernel/expression/Expression.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/expression/ExpressionFactory.h"
#include "os/kernel/expression/ICompositeExpression.h"
#include "os/kernel/lang/IType.h"
#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"

namespace os::kernel::expression {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Expression, "os.kernel.expression::Expression", b)
{
    b.base<lang::MetaValue>()
        .implements<IExpression>()
        .property("factory", &Expression::factory, &Expression::setFactory)
        .property("parent", &Expression::parent, &Expression::setParent)
        .property("editable", &Expression::editable, &Expression::setEditable)
        .property("classification", &Expression::classification, &Expression::setClassification)
        .property("text", &Expression::text, &Expression::setText)
        .property("scope", &Expression::scope, &Expression::setScope)
        .property("state", &Expression::state, &Expression::setState)
        .property("error", &Expression::error, &Expression::setError)
        .property("expressionString", &Expression::expressionString)
        .method("validate", &Expression::validate);
}

Expression::Expression(const QString& name, const rt::Value& value, const rt::Value& type)
    : MetaValue(name, value, type)
{
}

Expression::~Expression() = default;

QString Expression::classType() const
{
    return m_classification;
}

QString Expression::name() const
{
    const QString own = MetaValue::name();
    return own.isEmpty() ? m_classification : own;
}

void Expression::setFactory(const IExpressionFactoryPtr& factory)
{
    ChangeNotifier::propertyChange(*this, m_factory, factory, QStringLiteral("factory"));
}

void Expression::setParent(const std::shared_ptr<ICompositeExpression>& parent)
{
    // An expired parent locks to null, so setting null after the composite is gone announces
    // nothing. This changes the link alone; the composite's list has to be kept in step by the
    // caller.
    const std::shared_ptr<ICompositeExpression> old = m_parent.lock();
    if (old == parent)
        return;
    m_parent = parent;
    notifyPropertyChange(QStringLiteral("parent"), rt::toValue(old), rt::toValue(parent));
}

void Expression::setEditable(bool editable)
{
    ChangeNotifier::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

void Expression::setClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_classification, classification, QStringLiteral("classification"),
                                   ChangeNotifier::Equality::Strict);
}

QString Expression::text() const
{
    // With nothing set, a plain node reads expression, its default classification. Setting an
    // empty text brings the fallback back.
    return m_text.isEmpty() ? name() : m_text;
}

void Expression::setText(const QString& text)
{
    ChangeNotifier::propertyChange(*this, m_text, text, QStringLiteral("text"), ChangeNotifier::Equality::Strict);
}

QString Expression::scope() const
{
    if (!m_scope.isEmpty())
        return m_scope;
    // The factory is asked on each call and its answer is not stored; the cast hands it a
    // non-const node.
    if (m_factory)
        return m_factory->getScope(std::const_pointer_cast<Expression>(self<Expression>()));
    return QString();
}

void Expression::setScope(const QString& scope)
{
    ChangeNotifier::propertyChange(*this, m_scope, scope, QStringLiteral("scope"), ChangeNotifier::Equality::Strict);
}

void Expression::setState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_state, state, QStringLiteral("state"), ChangeNotifier::Equality::Strict);
}

void Expression::setError(const QString& error)
{
    ChangeNotifier::propertyChange(*this, m_error, error, QStringLiteral("error"), ChangeNotifier::Equality::Strict);
}

QString Expression::expressionString() const
{
    const QString shown = text();
    return shown.isEmpty() ? NULL_TEXT : shown;
}

bool Expression::validate(const rt::ArrayPtr&)
{
    return true;
}

QString Expression::formOf(const IExpressionPtr& expression)
{
    return expression ? expression->expressionString() : NULL_TEXT;
}

bool Expression::invalidate(const QString& message, const rt::ArrayPtr& invalid)
{
    // The fixed false result lets a check end in one return statement, as
    // CompositeExpression::validate does.
    setError(message);
    if (invalid)
        invalid->push(toValue());
    return false;
}

std::shared_ptr<ExpressionFactory> Expression::expressionFactory() const
{
    // A factory of another class gives null just as no factory does, so callers need a fallback,
    // as ConstantExpression::expressionString has.
    return std::dynamic_pointer_cast<ExpressionFactory>(m_factory);
}

// --- XML

void Expression::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    MetaValue::marshal(xml);
    // Children follow the base record because a composite clears the element before appending its
    // own; child nodes written earlier go with that.
    marshalExpressions(xml);
    // A node of kind constant writes no attribute in an element named constant; in one named item
    // it writes classification="constant".
    if (!m_classification.isEmpty() && m_classification != xml->localName())
        xml->setAttribute(QStringLiteral("classification"), m_classification);
}

void Expression::unmarshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    MetaValue::unmarshal(xml);
    unmarshalExpressions(xml);
    // Without the attribute the node keeps the classification it already has.
    if (const QString kind = xml->attribute(QStringLiteral("classification"));
        !kind.isEmpty() && kind != xml->localName())
        setClassification(kind);
}

rt::XmlPtr Expression::firstText(const rt::XmlPtr& xml)
{
    // Looks at direct children only, so text inside a nested element does not count.
    for (const rt::XmlPtr& node : xml->childNodes())
        if (node->isText())
            return node;
    return nullptr;
}

void Expression::setFirstText(const rt::XmlPtr& xml, const QString& text)
{
    const rt::XmlPtr node = rt::Xml::createText(text);
    // Replacing keeps the position among the other children; further text nodes stay as they are.
    if (const rt::XmlPtr old = firstText(xml))
        xml->replaceChild(old, node);
    else
        xml->appendChild(node);
}

void Expression::marshalDataType(const rt::XmlPtr& xml)
{
    const lang::ITypePtr type = dataType();
    if (!type)
        return;
    // An unnamed type is written under its classification; with neither, no attribute is set.
    const QString name = type->name().isEmpty() ? type->classification() : type->name();
    if (!name.isEmpty())
        xml->setAttribute(QStringLiteral("dataType"), name);
}

void Expression::unmarshalDataType(const rt::XmlPtr& xml)
{
    // A missing attribute, or a name that yields no type, leaves the current type in place.
    if (const QString name = xml->attribute(QStringLiteral("dataType")); !name.isEmpty())
        if (const lang::ITypePtr type = lang::TypeManager::getInstance()->createDataType(name))
            setDataType(type);
}

} // namespace os::kernel::expression
