#pragma once

#include "os/kernel/expression/IExpression.h"
#include "os/kernel/expression/IExpressionFactory.h"
#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/query/IQueryAction.h"

namespace os::ui::query {

class QueryAction;

// A stored request for data that the server runs against one of its data
// sources: a named query (addressed by its uri) or an ad hoc command. An
// "sql" query also keeps a structured form, an expression tree that renders
// SQL text, made with a SQL expression factory of its own whose `data` is
// {dataSource, metadataService}; it starts as a SELECT with an empty WHERE.
//
// Element `query`: after the entity's attributes come label, type, mode,
// description, state, update, dataSource, the `command` and `count`
// elements, the `expressions` element holding the expression's own element,
// beginTime and endTime. An unset field leaves an attribute already present
// untouched; an absent or empty attribute leaves the field as it was.
//
// The query owns its factory (and the metadata service in its data), its
// expression and its action, each made on first use; the action sees the
// query weakly.
class Query : public category::ClassifiableCategorizable {
    RT_OBJECT
public:
    static inline const QString QUERY = QStringLiteral("query");
    static inline const QString SQL = QStringLiteral("sql");
    static inline const QString MDX = QStringLiteral("mdx");
    // The kinds a chooser offers: records of name, type and label.
    static rt::ArrayPtr SUPPORT_QUERIES();

    Query();
    ~Query() override;

    QString classType() const override { return QUERY; }

    // The name while unset.
    QString label() const { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label);
    QString type() const { return m_type; }
    void setType(const QString& type);
    QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    QString description() const { return m_description; }
    void setDescription(const QString& description);
    QString state() const { return m_state; }
    void setState(const QString& state);
    bool update() const { return m_update; }
    void setUpdate(bool update);
    QString dataSource() const { return m_dataSource; }
    void setDataSource(const QString& dataSource);
    QString command() const { return m_command; }
    void setCommand(const QString& command);
    QString count() const { return m_count; }
    void setCount(const QString& count);
    QString beginTime() const { return m_beginTime; }
    void setBeginTime(const QString& beginTime);
    QString endTime() const { return m_endTime; }
    void setEndTime(const QString& endTime);
    // Never written.
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    // Chooses the metadata destination of a factory made later; never written.
    bool modelMetadata() const { return m_modelMetadata; }
    void setModelMetadata(bool modelMetadata);

    // Made on first read for an "sql" query; none for other kinds unless set.
    kernel::expression::IExpressionFactoryPtr expressionFactory() const;
    void setExpressionFactory(const kernel::expression::IExpressionFactoryPtr& factory);
    kernel::expression::IExpressionPtr expression() const;
    void setExpression(const kernel::expression::IExpressionPtr& expression);
    // A QueryAction bound to this query, made on first read.
    IQueryActionPtr action() const;
    void setAction(const IQueryActionPtr& action);

    // The action's metadata.
    rt::Value createMetadata() override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // The metadata is the action's: it is not written with the query.
    rt::XmlPtr getMetadataXML(const rt::XmlPtr&, bool = false) override { return nullptr; }

private:
    QString m_label;
    QString m_type;
    QString m_mode;
    QString m_description;
    QString m_state;
    bool m_update = false;
    QString m_dataSource;
    QString m_command;
    QString m_count;
    QString m_beginTime;
    QString m_endTime;
    bool m_selected = false;
    bool m_modelMetadata = false;
    mutable kernel::expression::IExpressionFactoryPtr m_expressionFactory;
    mutable kernel::expression::IExpressionPtr m_expression;
    mutable IQueryActionPtr m_action;
};

using QueryPtr = std::shared_ptr<Query>;

} // namespace os::ui::query
