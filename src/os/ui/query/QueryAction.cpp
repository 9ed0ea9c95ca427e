/*
 * Turns a query, its parameters and paging values into a call of the query service, and the answer
 * into a collection or a count. Getters fill unset fields from the bound query; invoke picks the
 * remote operation, builds the parameter document and sends both. getContent and getSize prepare
 * paging or counting for invoke and attach the handlers, so the reply comes back through
 * handleResult, handleCount or handleFault. The getters share the weakly held query and the marks
 * in m_taken, and setQuery resets both.
 */
#include "os/ui/query/QueryAction.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/BindableObject.h"
#include "os/kernel/lang/Collection.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/query/Query.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/Event.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace os::ui::query {

using kernel::event::CommandEvent;

RT_DEFINE_CLASS(QueryAction, "os.ui.query::QueryAction", b)
{
    b.base<action::ServiceAction>()
        .implements<IQueryAction>()
        .property("query", &QueryAction::query, &QueryAction::setQuery)
        .property("dataSource", &QueryAction::dataSource, &QueryAction::setDataSource)
        .property("queryType", &QueryAction::queryType, &QueryAction::setQueryType)
        .property("command", &QueryAction::command, &QueryAction::setCommand)
        .property("count", &QueryAction::count)
        .method("getContent", &QueryAction::getContent)
        .method("getSize", &QueryAction::getSize);
}

namespace {
const QString OFFSET = QStringLiteral("offset");
const QString SIZE = QStringLiteral("size");

// An XML element name without a namespace prefix: a letter or "_", then
// letters, digits, ".", "-" and "_".
bool isElementName(const QString& key)
{
    // The empty check comes first because key[0] needs a character. "order-id" passes, "2nd" fails
    // on its first character and "a:b" on the colon.
    if (key.isEmpty() || !(key[0].isLetter() || key[0] == u'_'))
        return false;
    for (const QChar c : key)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'))
            return false;
    return true;
}

// Tells a placeholder key such as "${region}" from a plain one. The shortest key that passes is
// "${}".
bool isParameterKey(const QString& key)
{
    return key.size() >= 3 && key.startsWith(QStringLiteral("${")) && key.endsWith(u'}');
}

// Missing, not a number or out of range gives 0 (or the nearest bound).
int wholeNumber(const rt::Value& value)
{
    const double number = value.isNullish() ? 0 : value.toNumber();
    // NaN and the infinities stop here, because converting NaN to int is undefined behaviour. For
    // the rest the fraction is cut and the bounds applied before the cast: 12.9 gives 12, -3.7
    // gives -3 and 1e12 gives 2147483647 with a 32-bit int.
    if (!std::isfinite(number))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(number), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// The markup without indentation: a document's texts travel as they are.
QString compactText(const rt::XmlPtr& xml)
{
    rt::Xml::Settings settings = rt::Xml::settings();
    settings.prettyPrinting = false;
    return xml->toXMLString(settings);
}

rt::XmlPtr textElement(const QString& name, const QString& text)
{
    const rt::XmlPtr element = rt::Xml::createElement(name);
    element->setText(text);
    return element;
}
} // namespace

QueryAction::QueryAction(const QString& name, const QString& uri, const rt::Value& context, const rt::Value& owner)
    : ServiceAction(name, uri, context, owner)
{
    setType(QUERY);
}

QueryAction::~QueryAction() = default;

// Binding the same query again keeps the values already taken. For another query, the fields
// marked as taken are emptied and the marks reset, so that the next read asks the new query.
void QueryAction::setQuery(const std::shared_ptr<Query>& query)
{
    if (query == m_query.lock())
        return;
    // What was taken from the query before is forgotten; values set directly stay.
    auto* self = static_cast<ServiceAction*>(this);
    if (m_taken.name)
        self->setName(QString());
    if (m_taken.id)
        self->setId(QString());
    if (m_taken.uri)
        self->setUri(QString());
    if (m_taken.dataSource)
        m_dataSource.clear();
    if (m_taken.queryType)
        m_queryType.clear();
    if (m_taken.command)
        m_command.clear();
    m_taken = Taken();
    m_query = query;
}

// Shared step of the lazy getters: store runs only while the field is empty, was not taken before
// and the query still lives. An empty value from the query counts as taken too, so the query is
// not asked again. With no living query the mark stays off and the next read tries again.
void QueryAction::take(bool& taken, bool isSet, const std::function<void(const Query&)>& store) const
{
    if (isSet || taken)
        return;
    if (const std::shared_ptr<Query> bound = m_query.lock()) {
        // Marked before store runs, so a getter called from within the setter does not take the
        // value a second time.
        taken = true;
        store(*bound);
    }
}

// The emptiness test calls the base getter, since calling this one would recurse without end. The
// taken value is kept through the base class's setter, which is why a const getter casts const
// away; id and uri work the same way.
QString QueryAction::name() const
{
    auto* self = const_cast<QueryAction*>(this);
    take(m_taken.name, !ServiceAction::name().isEmpty(), [self](const Query& q) { self->setName(q.name()); });
    return ServiceAction::name();
}

QString QueryAction::id() const
{
    auto* self = const_cast<QueryAction*>(this);
    take(m_taken.id, !ServiceAction::id().isEmpty(), [self](const Query& q) { self->setId(q.id()); });
    return ServiceAction::id();
}

QString QueryAction::uri() const
{
    auto* self = const_cast<QueryAction*>(this);
    take(m_taken.uri, !ServiceAction::uri().isEmpty(), [self](const Query& q) { self->setUri(q.uri()); });
    return ServiceAction::uri();
}

QString QueryAction::dataSource() const
{
    take(m_taken.dataSource, !m_dataSource.isEmpty(), [this](const Query& q) { m_dataSource = q.dataSource(); });
    return m_dataSource;
}

void QueryAction::setDataSource(const QString& dataSource)
{
    m_dataSource = dataSource;
}

QString QueryAction::queryType() const
{
    take(m_taken.queryType, !m_queryType.isEmpty(), [this](const Query& q) { m_queryType = q.type(); });
    return m_queryType;
}

void QueryAction::setQueryType(const QString& queryType)
{
    m_queryType = queryType;
}

QString QueryAction::command() const
{
    take(m_taken.command, !m_command.isEmpty(), [this](const Query& q) { m_command = q.command(); });
    return m_command;
}

void QueryAction::setCommand(const QString& command)
{
    m_command = command;
}

// The service is kept after the first call. Passing null to setQueryService makes the next read
// build a new one.
rpc::IServicePtr QueryAction::queryService() const
{
    if (!m_queryService)
        m_queryService = rt::make<rpc::Service>(QUERY_SERVICE, owner());
    return m_queryService;
}

rpc::IOperationPtr QueryAction::clientFault(const QString& operation, const QString& message) const
{
    const auto call = rt::make<rpc::Operation>(queryService(), operation);
    call->dispatchFault(rt::Value(rt::PlainObject::create(
        {{"faultCode", QStringLiteral("Client.Query")}, {"faultString", message}, {"faultDetail", QString()}})));
    return call;
}

rpc::IOperationPtr QueryAction::invoke(const rt::Value& params, const rt::Value& options)
{
    const bool counting = options.isObject() && options.get(COUNT).toBoolean();
    // uri() may take its value from the bound query here, so a query with a uri is enough for a
    // named call. A uri together with a true count gives countNamedQueryXML.
    const QString operationName =
        uri().isEmpty() ? (counting ? QStringLiteral("countQueryXML") : QStringLiteral("findQueryXML"))
                        : (counting ? QStringLiteral("countNamedQueryXML") : QStringLiteral("findNamedQueryXML"));
    int offset = 0;
    int size = 0;
    rt::XmlPtr document;
    if (const auto element = params.as<rt::Xml>()) {
        // A copy: the caller's element keeps its paging values.
        document = element->copy();
        const rt::XmlPtr offsetElement = element->firstChild(OFFSET);
        const rt::XmlPtr sizeElement = element->firstChild(SIZE);
        offset = offsetElement ? wholeNumber(rt::Value(offsetElement->text())) : 0;
        size = sizeElement ? wholeNumber(rt::Value(sizeElement->text())) : 0;
    } else {
        document = rt::Xml::createElement(QStringLiteral("data"));
        if (params.isObject()) {
            offset = wholeNumber(params.get(OFFSET));
            size = wholeNumber(params.get(SIZE));
            // For {offset: 20, size: 10, "${region}": "EU", state: "open"} the document ends up
            // with a parameter element named "${region}" holding EU and a state element holding
            // open. offset and size are valid element names, so the loop writes them too and the
            // removal below is needed; 20 and 10 are already kept for the argument list.
            for (const QString& key : kernel::util::ObjectUtils::getProperties(params)) {
                const QString text = textOf(params.get(key));
                if (isParameterKey(key)) {
                    const rt::XmlPtr parameter = textElement(QStringLiteral("parameter"), text);
                    parameter->setAttribute(QStringLiteral("name"), key);
                    document->appendChild(parameter);
                } else if (isElementName(key)) {
                    document->appendChild(textElement(key, text));
                } else {
                    return clientFault(operationName, QStringLiteral("parameter key is no XML name: ") + key);
                }
            }
        }
    }
    // Paging values never travel as parameters.
    document->removeChildren(OFFSET);
    document->removeChildren(SIZE);

    // The arguments go in a fixed order: data source, then the uri or the ad hoc request as
    // markup, then the parameter document, and for a find the offset and the size.
    rt::ValueList arguments{rt::Value(dataSource())};
    if (const QString address = uri(); !address.isEmpty()) {
        arguments.push_back(rt::Value(address));
    } else {
        // Without a uri the query itself travels as markup, so the data source is sent twice, here
        // and as the first argument.
        const rt::XmlPtr request = rt::Xml::createElement(QUERY);
        request->setAttribute(QStringLiteral("dataSource"), dataSource());
        request->setAttribute(QStringLiteral("type"), queryType());
        request->appendChild(textElement(QStringLiteral("command"), command()));
        arguments.push_back(rt::Value(compactText(request)));
    }
    arguments.push_back(rt::Value(compactText(document)));
    if (!counting) {
        arguments.push_back(rt::Value(offset));
        arguments.push_back(rt::Value(size));
    }
    const rpc::IOperationPtr call = queryService()->invoke(operationName, arguments);
    if (call && waiting().isString())
        call->showWaitingWindow(waiting().stringValue());
    return call;
}

// The arguments win over paging values already in the params: {offset: 40} with the default offset
// asks for offset 0.
rt::Value QueryAction::getContent(const rt::Value& params, int offset, int size)
{
    rt::Value page;
    if (const auto element = params.as<rt::Xml>()) {
        const rt::XmlPtr copy = element->copy();
        // Old values must go first: invoke reads the first offset and size child, so an appended
        // one would otherwise be overlooked.
        copy->removeChildren(OFFSET);
        copy->removeChildren(SIZE);
        copy->appendChild(textElement(OFFSET, QString::number(offset)));
        copy->appendChild(textElement(SIZE, QString::number(size)));
        page = rt::Value(copy);
    } else {
        const auto record = rt::PlainObject::create({});
        if (params.isObject())
            for (const QString& key : kernel::util::ObjectUtils::getProperties(params))
                record->set(key, params.get(key));
        record->set(OFFSET, rt::Value(offset));
        record->set(SIZE, rt::Value(size));
        page = rt::Value(record);
    }
    const rpc::IOperationPtr call = invoke(page);
    if (!call)
        return rt::Value::null();
    call->addOperationListener(rt::Listener(this, &QueryAction::handleResult),
                               rt::Listener(this, &QueryAction::handleFault));
    return rt::toValue(call);
}

rt::Value QueryAction::getSize(const rt::Value& params)
{
    const rpc::IOperationPtr call = invoke(params, rt::Value(rt::PlainObject::create({{"count", true}})));
    if (!call)
        return rt::Value::null();
    call->addOperationListener(rt::Listener(this, &QueryAction::handleCount),
                               rt::Listener(this, &QueryAction::handleFault));
    return rt::toValue(call);
}

// A string result is replaced in the event by a collection before the base class handles it. Any
// other result passes on unchanged.
void QueryAction::handleResult(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<CommandEvent>(event);
    if (answer && answer->result().isString()) {
        rt::XmlPtr reply;
        try {
            reply = rt::Xml::parse(answer->result().stringValue());
        } catch (const rt::Error&) {
            reply = nullptr;
        }
        // Text that fails to parse and text that gives no element end the same way, as a new fault
        // event, and the base class's result handling is skipped.
        if (!reply || !reply->isElement()) {
            const auto fault = rt::makeEvent<CommandEvent>(CommandEvent::FAULT);
            fault->setFault(rt::Value(NOT_XML));
            ServiceAction::handleFault(fault);
            return;
        }
        const auto items = rt::make<kernel::lang::Collection>();
        items->setChildrenClassification(QStringLiteral("data"));
        items->setChildClassification(QStringLiteral("entity"));
        // Without a result item factory the collection gets one for BindableObject.
        // Classifications and factory are set before the XML, so they are in place when it is
        // read.
        const kernel::lang::IFactoryPtr factory = resultItemFactory();
        items->setChildFactory(factory ? rt::toValue(factory)
                                       : rt::toValue(rt::make<kernel::lang::Factory>(
                                             kernel::lang::BindableObject::staticClass().value())));
        items->setXML(reply);
        answer->setResult(rt::toValue(items));
    }
    ServiceAction::handleResult(event);
}

void QueryAction::handleCount(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<CommandEvent>(event);
    if (answer && answer->result().isNumber())
        dispatchCount(answer->result().toNumber());
}

// With the default argument the stored count stays and the event is still dispatched; with 42,
// count() answers 42 before the event goes out.
bool QueryAction::dispatchCount(double count)
{
    if (!std::isnan(count))
        m_count = count;
    return dispatchEvent(createEvent(COUNT));
}

} // namespace os::ui::query
