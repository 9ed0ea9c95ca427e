#pragma once

#include "os/kernel/expression/CompositeExpression.h"

namespace os::kernel::expression::sql {

// A table reference: catalog, schema and name, each quoted, or its child (a
// sub-statement) in their place. In a statement's table list it adds its
// alias; elsewhere it is the bare reference. It is valid when it has a name
// of its own or a child, and its child is valid.
class TABLE : public CompositeExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("table");
    static inline const QString UNNAMED = QStringLiteral("必须设置名称");

    explicit TABLE(const QString& name = QString());
    ~TABLE() override;

    QString catalog() const { return m_catalog; }
    void setCatalog(const QString& catalog);
    QString schema() const { return m_schema; }
    void setSchema(const QString& schema);
    QString alias() const { return m_alias; }
    void setAlias(const QString& alias);

    // The schema and a point (when set), then the name: unquoted, for display.
    QString qualifiedName() const;
    // The own text, else the alias, else the qualified name: for display only.
    QString text() const override;

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_catalog;
    QString m_schema;
    QString m_alias;
};

using TABLEPtr = std::shared_ptr<TABLE>;

} // namespace os::kernel::expression::sql
