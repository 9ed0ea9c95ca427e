#pragma once

#include "os/ui/action/ServiceAction.h"
#include "os/ui/query/IQueryAction.h"

#include <limits>

namespace os::ui::query {

// Runs a query through the server's query service ("queryService", remote
// destination "queryServiceRO"): a named query by its uri, or, without a
// uri, an ad hoc command on a data source; a page of its rows ("find") or
// their number ("count").
//
// The request's parameters travel only in a parameter document built with
// DOM calls (`data`: a key "${...}" becomes a `parameter` element whose
// `name` attribute holds the key, any other key an element of its name, the
// value its text); the command goes out exactly as held. A key that is no
// XML name sends nothing: the returned operation reports a client fault
// naming the key. A find reply is read as XML by the runtime's parser (no
// DTD, no entity but the predefined and numeric ones) into a Collection of
// its `data`/`entity` elements; a reply that is no XML is the fault "reply
// is not XML".
//
// The name, id, uri, data source, query type and command are taken from the
// bound query on first read while unset; binding another query forgets what
// was taken. The action sees its query weakly: the query owns the action it
// makes.
class QueryAction : public action::ServiceAction, public virtual IQueryAction {
    RT_OBJECT
public:
    static inline const QString QUERY = QStringLiteral("query");
    static inline const QString COUNT = QStringLiteral("count");
    static inline const QString QUERY_SERVICE = QStringLiteral("queryService");
    static inline const QString NOT_XML = QStringLiteral("reply is not XML");

    explicit QueryAction(const QString& name = QString(), const QString& uri = QString(),
                         const rt::Value& context = rt::Value::null(), const rt::Value& owner = rt::Value::null());
    ~QueryAction() override;

    std::shared_ptr<Query> query() const override { return m_query.lock(); }
    void setQuery(const std::shared_ptr<Query>& query) override;

    QString name() const override;
    QString id() const override;
    QString uri() const override;
    QString dataSource() const;
    void setDataSource(const QString& dataSource);
    QString queryType() const;
    void setQueryType(const QString& queryType);
    QString command() const;
    void setCommand(const QString& command);
    // The last count received; not a number until one arrives.
    double count() const { return m_count; }

    // Made on first read: a service named "queryService" of the action's owner.
    rpc::IServicePtr queryService() const;
    void setQueryService(const rpc::IServicePtr& service) { m_queryService = service; }

    // The params (a record, or an XML element used as the parameter document)
    // and the options (a true `count` runs the count form).
    rpc::IOperationPtr invoke(const rt::Value& params = rt::Value::null(),
                              const rt::Value& options = rt::Value::null()) override;
    // One page: a copy of the params with `offset` and `size`, read by handleResult.
    rt::Value getContent(const rt::Value& params = rt::Value::null(), int offset = 0, int size = 0) override;
    // The count of the params' rows, read by handleCount.
    rt::Value getSize(const rt::Value& params = rt::Value::null()) override;

    void handleResult(const rt::EventPtr& event) override;
    void handleFault(const rt::EventPtr& event) override { ServiceAction::handleFault(event); }
    // A number result goes to dispatchCount; anything else is ignored.
    void handleCount(const rt::EventPtr& event);
    // Stores a number and dispatches "count"; answers whether it was not cancelled.
    bool dispatchCount(double count = std::numeric_limits<double>::quiet_NaN());

private:
    // A text field's value: the own one, else (once) the query's, kept.
    struct Taken {
        bool name = false;
        bool id = false;
        bool uri = false;
        bool dataSource = false;
        bool queryType = false;
        bool command = false;
    };
    void take(bool& taken, bool isSet, const std::function<void(const Query&)>& store) const;
    // A plain operation that answers the fault at once.
    rpc::IOperationPtr clientFault(const QString& operation, const QString& message) const;

    std::weak_ptr<Query> m_query;
    mutable Taken m_taken;
    mutable QString m_dataSource;
    mutable QString m_queryType;
    mutable QString m_command;
    double m_count = std::numeric_limits<double>::quiet_NaN();
    mutable rpc::IServicePtr m_queryService;
};

using QueryActionPtr = std::shared_ptr<QueryAction>;

} // namespace os::ui::query
