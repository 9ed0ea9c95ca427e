/*
 * Registers the SQL operators, aggregates and clauses with the runtime's class system and renders
 * those that write their own text. Each registration names the C++ base, so behaviour not defined
 * here comes from that base. Rendering runs down the tree: a node's expressionString() writes its
 * own word and joinedChildren() supplies the children's forms. A clause or existence operator
 * without children gives empty text. ConditionClause also checks its join word and carries it to
 * and from XML.
 */
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/expression/sql/AND.h"
#include "os/kernel/expression/sql/AVG.h"
#include "os/kernel/expression/sql/COUNT.h"
#include "os/kernel/expression/sql/ConditionClause.h"
#include "os/kernel/expression/sql/EQ.h"
#include "os/kernel/expression/sql/EXISTS.h"
#include "os/kernel/expression/sql/ExistenceOperator.h"
#include "os/kernel/expression/sql/HAVING.h"
#include "os/kernel/expression/sql/IN.h"
#include "os/kernel/expression/sql/LIKE.h"
#include "os/kernel/expression/sql/MAX.h"
#include "os/kernel/expression/sql/MIN.h"
#include "os/kernel/expression/sql/MembershipOperator.h"
#include "os/kernel/expression/sql/NEQ.h"
#include "os/kernel/expression/sql/NOT.h"
#include "os/kernel/expression/sql/NOT_EXISTS.h"
#include "os/kernel/expression/sql/NOT_IN.h"
#include "os/kernel/expression/sql/NOT_LIKE.h"
#include "os/kernel/expression/sql/OR.h"
#include "os/kernel/expression/sql/ORDER_BY.h"
#include "os/kernel/expression/sql/SUM.h"
#include "os/kernel/expression/sql/WHERE.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::sql {

RT_DEFINE_CLASS(EQ, "os.kernel.expression.sql::EQ", b)
{
    b.base<relational::EQ>();
}

RT_DEFINE_CLASS(NEQ, "os.kernel.expression.sql::NEQ", b)
{
    b.base<relational::NEQ>();
}

RT_DEFINE_CLASS(LIKE, "os.kernel.expression.sql::LIKE", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(NOT_LIKE, "os.kernel.expression.sql::NOT_LIKE", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(IN, "os.kernel.expression.sql::IN", b)
{
    b.base<MembershipOperator>();
}

RT_DEFINE_CLASS(NOT_IN, "os.kernel.expression.sql::NOT_IN", b)
{
    b.base<MembershipOperator>();
}

RT_DEFINE_CLASS(EXISTS, "os.kernel.expression.sql::EXISTS", b)
{
    b.base<ExistenceOperator>();
}

RT_DEFINE_CLASS(NOT_EXISTS, "os.kernel.expression.sql::NOT_EXISTS", b)
{
    b.base<ExistenceOperator>();
}

RT_DEFINE_CLASS(AND, "os.kernel.expression.sql::AND", b)
{
    b.base<logical::AND>();
}

RT_DEFINE_CLASS(OR, "os.kernel.expression.sql::OR", b)
{
    b.base<logical::OR>();
}

RT_DEFINE_CLASS(NOT, "os.kernel.expression.sql::NOT", b)
{
    b.base<logical::NOT>();
}

RT_DEFINE_CLASS(SUM, "os.kernel.expression.sql::SUM", b)
{
    b.base<functional::SUM>();
}

RT_DEFINE_CLASS(AVG, "os.kernel.expression.sql::AVG", b)
{
    b.base<functional::AVG>();
}

#pragma push_macro("MIN")
#undef MIN
// Some C libraries define MIN as a macro, which would replace the class name in this definition,
// so the macro is put aside before it and restored after it. MAX below needs the same.
RT_DEFINE_CLASS(MIN, "os.kernel.expression.sql::MIN", b)
{
    b.base<functional::MIN>();
}
#pragma pop_macro("MIN")

#pragma push_macro("MAX")
#undef MAX
RT_DEFINE_CLASS(MAX, "os.kernel.expression.sql::MAX", b)
{
    b.base<functional::MAX>();
}
#pragma pop_macro("MAX")

RT_DEFINE_CLASS(COUNT, "os.kernel.expression.sql::COUNT", b)
{
    b.base<functional::COUNT>();
}

RT_DEFINE_CLASS(MembershipOperator, "os.kernel.expression.sql::MembershipOperator", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(ExistenceOperator, "os.kernel.expression.sql::ExistenceOperator", b)
{
    b.base<RelationalOperator>();
}

RT_DEFINE_CLASS(ConditionClause, "os.kernel.expression.sql::ConditionClause", b)
{
    // The property is written through setJoin(), so setting it by name is announced like a direct
    // call.
    b.base<LogicalOperator>().property("join", &ConditionClause::join, &ConditionClause::setJoin);
}

RT_DEFINE_CLASS(WHERE, "os.kernel.expression.sql::WHERE", b)
{
    b.base<ConditionClause>();
}

RT_DEFINE_CLASS(HAVING, "os.kernel.expression.sql::HAVING", b)
{
    b.base<ConditionClause>();
}

RT_DEFINE_CLASS(ORDER_BY, "os.kernel.expression.sql::ORDER_BY", b)
{
    b.base<CompositeExpression>();
}

namespace {
// Whether a right operand stands for SQL NULL: none at all, or a form that
// reads as the word null (a valueless constant, the text null, a literal NULL).
bool isNullOperand(const IExpressionPtr& operand)
{
    // The missing operand is tested first, so formOf() only runs on an operand that exists.
    return !operand || Expression::formOf(operand).compare(SqlText::NULL_LITERAL, Qt::CaseInsensitive) == 0;
}
} // namespace

QString EQ::text() const
{
    // Worked out on each call, so replacing the right operand also changes the operator: it reads
    // "=" before 5 and "IS" before null. In SQL a comparison with null by "=" is never true, so
    // such a condition would match no row.
    return isNullOperand(rightOperand()) ? QStringLiteral("IS") : QStringLiteral("=");
}

QString NEQ::text() const
{
    // The negated counterpart: "!=" with null on one side is never true in SQL either, so null
    // needs "IS NOT".
    return isNullOperand(rightOperand()) ? QStringLiteral("IS NOT") : QStringLiteral("!=");
}

// --- Membership and existence

MembershipOperator::MembershipOperator(const QString& classification, const QString& text)
{
    setClassification(classification);
    setText(text);
    // Two stands for the left operand and at least one list member, as standard SQL has no empty
    // IN list.
    setSizes(2, -1);
}

QString MembershipOperator::expressionString() const
{
    // The list starts at offset(), which keeps the left operand from being repeated inside it.
    // With the text IN, an offset of 1, a left operand a and the members 1 and 2, the form is (a
    // IN (1,2)).
    return u'(' + formOf(leftOperand()) + u' ' + text() + QStringLiteral(" (") +
           joinedChildren(QStringLiteral(","), offset()) + QStringLiteral("))");
}

ExistenceOperator::ExistenceOperator(const QString& classification, const QString& text)
{
    setClassification(classification);
    setText(text);
    setSizes(1, -1);
    // There is no left operand here, so the first child is already an argument and must not be
    // skipped.
    setOffset(0);
}

QString ExistenceOperator::expressionString() const
{
    // The operator's word with empty parentheses would not be valid SQL, so nothing is written at
    // all.
    if (children()->length() == 0)
        return QString();
    return text() + u'(' + joinedChildren(QStringLiteral(",")) + u')';
}

// --- Clauses

ConditionClause::ConditionClause(const QString& classification, const QString& text, const QString& join) : m_join(join)
{
    setClassification(classification);
    setText(text);
    // A clause may be empty; it then renders as nothing.
    setSizes(0, -1);
}

ConditionClause::~ConditionClause() = default;

void ConditionClause::setJoin(const QString& join)
{
    // The notifier is handed m_join itself and does the storing as well as the announcing, so no
    // assignment follows.
    event::ChangeNotifier::propertyChange(*this, m_join, join, QStringLiteral("join"),
                                          event::ChangeNotifier::Equality::Strict);
}

QString ConditionClause::expressionString() const
{
    // A bare WHERE or HAVING would break the statement around it, so an empty clause leaves no
    // word behind.
    if (children()->length() == 0)
        return QString();
    // With the text WHERE, the join "or" and the children a and b, this gives " WHERE a OR b". An
    // unsupported join is written as AND, so the text stays well formed even when validate() would
    // fail.
    return u' ' + text() + u' ' + joinedChildren(u' ' + SqlText::joinWord(m_join) + u' ');
}

bool ConditionClause::validate(const rt::ArrayPtr& invalid)
{
    // Rendering quietly falls back to AND, so the flag from joinWord() is what tells an
    // unsupported join from a chosen AND. Such a join is reported at once and the children are
    // then not checked.
    bool supported = true;
    SqlText::joinWord(m_join, &supported);
    if (!supported)
        return invalidate(UNSUPPORTED_JOIN, invalid);
    return validateChildren(invalid);
}

void ConditionClause::marshal(const rt::XmlPtr& xml)
{
    LogicalOperator::marshal(xml);
    // The join is written as it was set, not as the word it renders to, so an unsupported one
    // survives a round trip and validate() can still report it.
    if (xml && !m_join.isEmpty())
        xml->setAttribute(QStringLiteral("join"), m_join);
}

void ConditionClause::unmarshal(const rt::XmlPtr& xml)
{
    LogicalOperator::unmarshal(xml);
    if (!xml)
        return;
    // An empty attribute leaves the present join alone. Going through setJoin() announces the
    // change.
    if (const QString join = xml->attribute(QStringLiteral("join")); !join.isEmpty())
        setJoin(join);
}

ORDER_BY::ORDER_BY()
{
    setClassification(CLASSIFICATION);
    setText(QStringLiteral("ORDER BY"));
    setEditable(true);
}

ORDER_BY::~ORDER_BY() = default;

QString ORDER_BY::expressionString() const
{
    if (children()->length() == 0)
        return QString();
    // The children a and b give " ORDER BY a,b"; the leading space parts the clause from what
    // stands before it.
    return u' ' + text() + u' ' + joinedChildren(QStringLiteral(","));
}

} // namespace os::kernel::expression::sql
