#pragma once

#include "os/kernel/expression/LogicalOperator.h"

namespace os::kernel::expression::sql {

// A clause of conditions joined by one word (WHERE, HAVING). Its form is
// empty without conditions; else a space, its text, a space and the
// conditions joined by the join word. The join word comes from the
// definition, so only "AND" and "OR" (any case) are written: no join gives
// "AND", and any other word is logged, written as "AND" and fails
// validation while the stored attribute stays. A clause without conditions
// is valid.
class ConditionClause : public LogicalOperator {
    RT_OBJECT
public:
    static inline const QString UNSUPPORTED_JOIN = QStringLiteral("不支持的连接方式");

    ~ConditionClause() override;

    QString join() const { return m_join; }
    void setJoin(const QString& join);

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    ConditionClause(const QString& classification, const QString& text, const QString& join);

private:
    QString m_join;
};

} // namespace os::kernel::expression::sql
