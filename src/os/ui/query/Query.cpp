/*
 * Holds the settings of a query, makes its helper objects on demand and converts the whole to and
 * from XML. For an "sql" query the helpers build on each other: expression() asks
 * expressionFactory(), which takes the type, data source and metadata choice of that moment, so
 * those fields have to be set first. Unmarshalling keeps to that order, while marshalling reads
 * through expression() and can thereby create the default tree. The setters go through one change
 * helper, whereas the on-demand getters fill their mutable fields directly.
 */
#include "os/ui/query/Query.h"

#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/ui/persistence/meta/service/DbMetadataService.h"
#include "os/ui/query/QueryAction.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::query {

using kernel::expression::IExpressionFactoryPtr;
using kernel::expression::IExpressionPtr;
using persistence::meta::service::DbMetadataService;
using util::Changes;

RT_DEFINE_CLASS(Query, "os.ui.query::Query", b)
{
    b.base<category::ClassifiableCategorizable>()
        .property("label", &Query::label, &Query::setLabel)
        .property("type", &Query::type, &Query::setType)
        .property("mode", &Query::mode, &Query::setMode)
        .property("description", &Query::description, &Query::setDescription)
        .property("state", &Query::state, &Query::setState)
        .property("update", &Query::update, &Query::setUpdate)
        .property("dataSource", &Query::dataSource, &Query::setDataSource)
        .property("command", &Query::command, &Query::setCommand)
        .property("count", &Query::count, &Query::setCount)
        .property("beginTime", &Query::beginTime, &Query::setBeginTime)
        .property("endTime", &Query::endTime, &Query::setEndTime)
        .property("selected", &Query::selected, &Query::setSelected)
        .property("modelMetadata", &Query::modelMetadata, &Query::setModelMetadata)
        .property("expressionFactory", &Query::expressionFactory, &Query::setExpressionFactory)
        .property("expression", &Query::expression, &Query::setExpression)
        .property("action", &Query::action, &Query::setAction)
        .staticMethod("SUPPORT_QUERIES", [](const rt::ValueList&) { return rt::Value(Query::SUPPORT_QUERIES()); });
}

namespace {
// These names serve both as property names in the setters and as attribute or element names in the
// XML, so changing one also changes the stored format.
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
const QString MODE = QStringLiteral("mode");
const QString DESCRIPTION = QStringLiteral("description");
const QString STATE = QStringLiteral("state");
const QString UPDATE = QStringLiteral("update");
const QString DATA_SOURCE = QStringLiteral("dataSource");
const QString COMMAND = QStringLiteral("command");
const QString COUNT = QStringLiteral("count");
const QString EXPRESSIONS = QStringLiteral("expressions");
const QString BEGIN_TIME = QStringLiteral("beginTime");
const QString END_TIME = QStringLiteral("endTime");
// The statement an "sql" query starts from: a SELECT with an empty WHERE.
const QString DEFAULT_STATEMENT = QStringLiteral("<select><where/></select>");

void writeAttribute(const rt::XmlPtr& xml, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        xml->setAttribute(name, value);
}

// A child element holding the text, replacing the one before it.
void writeElement(const rt::XmlPtr& xml, const QString& name, const QString& text)
{
    // Leaving before the removal keeps an element written earlier when the text is empty.
    if (text.isEmpty())
        return;
    // Removes every child of that name, so exactly one remains, placed after the other content.
    xml->removeChildren(name);
    const rt::XmlPtr element = rt::Xml::createElement(name);
    element->setText(text);
    xml->appendChild(element);
}
} // namespace

// Builds a new array at each call, so a caller may change its copy without affecting others. The
// first record has "sql" as name, type and label, the second "mdx".
rt::ArrayPtr Query::SUPPORT_QUERIES()
{
    const auto kinds = rt::Array::create();
    for (const QString& kind : {SQL, MDX})
        kinds->push(rt::Value(rt::PlainObject::create({{"name", kind}, {"type", kind}, {"label", kind}})));
    return kinds;
}

Query::Query() = default;

Query::~Query() = default;

void Query::setLabel(const QString& label)
{
    // Works on the raw field and not on label(), whose fallback to the name would otherwise pass
    // for the old value.
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Query::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void Query::setMode(const QString& mode)
{
    Changes::propertyChange(*this, m_mode, mode, MODE);
}

void Query::setDescription(const QString& description)
{
    Changes::propertyChange(*this, m_description, description, DESCRIPTION);
}

void Query::setState(const QString& state)
{
    Changes::propertyChange(*this, m_state, state, STATE);
}

void Query::setUpdate(bool update)
{
    Changes::propertyChange(*this, m_update, update, UPDATE);
}

void Query::setDataSource(const QString& dataSource)
{
    Changes::propertyChange(*this, m_dataSource, dataSource, DATA_SOURCE);
}

void Query::setCommand(const QString& command)
{
    Changes::propertyChange(*this, m_command, command, COMMAND);
}

void Query::setCount(const QString& count)
{
    Changes::propertyChange(*this, m_count, count, COUNT);
}

void Query::setBeginTime(const QString& beginTime)
{
    Changes::propertyChange(*this, m_beginTime, beginTime, BEGIN_TIME);
}

void Query::setEndTime(const QString& endTime)
{
    Changes::propertyChange(*this, m_endTime, endTime, END_TIME);
}

void Query::setSelected(bool selected)
{
    Changes::propertyChange(*this, m_selected, selected, QStringLiteral("selected"));
}

void Query::setModelMetadata(bool modelMetadata)
{
    Changes::propertyChange(*this, m_modelMetadata, modelMetadata, QStringLiteral("modelMetadata"));
}

// A default is made only while no factory is held and the type is exactly "sql". A factory that
// exists is returned whatever the type has become since, and setting a null one lets the next read
// make a new default.
IExpressionFactoryPtr Query::expressionFactory() const
{
    if (!m_expressionFactory && m_type == SQL) {
        const auto factory = rt::make<kernel::expression::sql::SqlExpressionFactory>();
        // The service's owner stays unset: the query holds the service through
        // the factory, and a link back would make a cycle.
        const auto metadata = rt::make<DbMetadataService>(m_modelMetadata ? DbMetadataService::MODEL_METADATA_SERVICE
                                                                          : DbMetadataService::ENTITY_METADATA_SERVICE);
        // Data source and metadata destination are fixed here. The setters of both fields do not
        // rebuild a factory that has already been made, so they have to run before the first read
        // of the factory or the expression.
        factory->setData(rt::Value(
            rt::PlainObject::create({{"dataSource", m_dataSource}, {"metadataService", rt::toValue(metadata)}})));
        m_expressionFactory = factory;
    }
    return m_expressionFactory;
}

void Query::setExpressionFactory(const IExpressionFactoryPtr& factory)
{
    Changes::propertyChange(*this, m_expressionFactory, factory, QStringLiteral("expressionFactory"));
}

// The default tree is parsed from DEFAULT_STATEMENT at the first read and then kept, so changes to
// it last. If the factory returns nothing, the field stays null and the next read tries again.
IExpressionPtr Query::expression() const
{
    if (!m_expression && m_type == SQL)
        if (const IExpressionFactoryPtr factory = expressionFactory())
            m_expression = factory->createExpressionXML(rt::Xml::parse(DEFAULT_STATEMENT));
    return m_expression;
}

// A null on an "sql" query does not last: the next call of expression() puts the default SELECT in
// its place.
void Query::setExpression(const IExpressionPtr& expression)
{
    Changes::propertyChange(*this, m_expression, expression, QStringLiteral("expression"));
}

IQueryActionPtr Query::action() const
{
    if (!m_action) {
        const auto made = rt::make<QueryAction>();
        // The getter is const, but the action needs a query it may change, hence the cast.
        made->setQuery(std::const_pointer_cast<Query>(self<Query>()));
        m_action = made;
    }
    return m_action;
}

void Query::setAction(const IQueryActionPtr& action)
{
    Changes::propertyChange(*this, m_action, action, QStringLiteral("action"));
}

// Reading the metadata makes the action if there is none yet. An action that is not an IAction
// gives null.
rt::Value Query::createMetadata()
{
    const auto made = std::dynamic_pointer_cast<kernel::action::IAction>(action());
    return made ? rt::toValue(made->actionMetadata()) : rt::Value::null();
}

void Query::marshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizable::marshal(xml);
    if (!xml)
        return;
    // Uses the getter, not the field, so the fallback is written as well: a query named "orders"
    // without a label gets the label attribute "orders". Read back, that is an explicit label and
    // no longer follows the name.
    writeAttribute(xml, LABEL, label());
    writeAttribute(xml, TYPE, m_type);
    writeAttribute(xml, MODE, m_mode);
    writeAttribute(xml, DESCRIPTION, m_description);
    writeAttribute(xml, STATE, m_state);
    if (m_update)
        xml->setAttribute(UPDATE, QStringLiteral("true"));
    writeAttribute(xml, DATA_SOURCE, m_dataSource);
    writeElement(xml, COMMAND, m_command);
    writeElement(xml, COUNT, m_count);
    // For an "sql" query this read creates the default tree if needed, so an expressions element
    // is written even when nobody set an expression. Other kinds without an expression skip the
    // block and leave an element already there in place.
    if (const IExpressionPtr tree = expression()) {
        // The earlier wrapper goes first; otherwise a second marshal into the same element would
        // leave two, and unmarshal reads only the first.
        xml->removeChildren(EXPRESSIONS);
        const rt::XmlPtr wrapper = rt::Xml::createElement(EXPRESSIONS);
        wrapper->appendChild(tree->getXML());
        xml->appendChild(wrapper);
    }
    writeAttribute(xml, BEGIN_TIME, m_beginTime);
    writeAttribute(xml, END_TIME, m_endTime);
}

void Query::unmarshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizable::unmarshal(xml);
    if (!xml)
        return;
    // Takes the setter as a member pointer, so each value read goes through the same change path
    // as a direct call.
    const auto read = [&xml](const QString& name, void (Query::*setter)(const QString&), Query& query) {
        if (const QString text = xml->attribute(name); !text.isEmpty())
            (query.*setter)(text);
    };
    read(LABEL, &Query::setLabel, *this);
    read(TYPE, &Query::setType, *this);
    read(MODE, &Query::setMode, *this);
    read(DESCRIPTION, &Query::setDescription, *this);
    read(STATE, &Query::setState, *this);
    // Writers only ever wrote "true"; "false" reads as false.
    if (const QString text = xml->attribute(UPDATE); !text.isEmpty())
        setUpdate(text != u"false");
    // Has to come before the expressions, as does the type: the factory made for them copies the
    // data source and exists by default only for "sql".
    read(DATA_SOURCE, &Query::setDataSource, *this);
    // Unlike an empty attribute, an empty command or count element is applied and clears the
    // field; only a missing element leaves it as it was.
    if (const rt::XmlPtr element = xml->firstChild(COMMAND))
        setCommand(element->text());
    if (const rt::XmlPtr element = xml->firstChild(COUNT))
        setCount(element->text());
    if (const rt::XmlPtr wrapper = xml->firstChild(EXPRESSIONS)) {
        // The first child element is taken whatever its name, and further ones are ignored. An
        // empty wrapper leaves the expression unchanged.
        if (const rt::XmlPtr first = wrapper->firstChild(QStringLiteral("*"))) {
            const IExpressionFactoryPtr factory = expressionFactory();
            // Without a factory, as for an "mdx" query that was given none, the stored tree cannot
            // be rebuilt and the expression becomes null.
            setExpression(factory ? factory->createExpressionXML(first) : nullptr);
        }
    }
    read(BEGIN_TIME, &Query::setBeginTime, *this);
    read(END_TIME, &Query::setEndTime, *this);
}

} // namespace os::ui::query
