/*
 * Keeps a chart view, its description and its data in step. Changes of metadata, context or
 * dimension and measure arrays end in invalidateView(); the validation that follows applies a
 * marked description in configureView() and asks for data in updateView(). Data come back through
 * the action's result listener, which accepts a reply only while a call is out and its context is
 * still current. The view's drill events replace the context, and that leads to the next fetch.
 * The call flags, the remembered call context and the weakly held action are the state that
 * fetch() and both reply handlers share.
 */
#include "os/ui/olap/chart/ChartController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/olap/Cube.h"
#include "os/ui/olap/chart/IChartField.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/xml/XmlList.h"
#include "tk/charts/Series.h"

namespace os::ui::olap::chart {

// The drill stack has a getter but no setter here, so code using the class description can read it
// but not replace it.
RT_DEFINE_CLASS(ChartController, "os.ui.olap.chart::ChartController", b)
{
    b.base<mvc::controller::CollectionController>()
        .property("dimensions", &ChartController::dimensions, &ChartController::setDimensions)
        .property("measures", &ChartController::measures, &ChartController::setMeasures)
        .property("contexts", &ChartController::contexts)
        .property("legendVisible", &ChartController::legendVisible, &ChartController::setLegendVisible)
        .property("chartView", &ChartController::chartView, &ChartController::setChartView)
        .property("chart", &ChartController::chart, &ChartController::setChart);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ChartController"));
    return log;
}

// Spells out undefined for the log, which is what a selection event that is no ActionEvent yields.
QString textOf(const rt::Value& value)
{
    return value.isUndefined() ? QStringLiteral("undefined") : value.toString();
}
} // namespace

ChartController::ChartController(const rt::Value& view, const rt::Value& model) : CollectionController(view, model) {}

ChartController::~ChartController() = default;

// Arrays are compared as pointers, so setting the same array again after changing its contents
// does nothing; pass a new array to have the description applied again.
void ChartController::setDimensions(const rt::ArrayPtr& dimensions)
{
    if (dimensions == m_dimensions)
        return;
    m_dimensions = dimensions;
    invalidateMetadata();
    invalidateView();
}

void ChartController::setMeasures(const rt::ArrayPtr& measures)
{
    if (measures == m_measures)
        return;
    m_measures = measures;
    invalidateMetadata();
    invalidateView();
}

// Creates the stack on demand even from this const getter, so callers such as drillUp() need no
// null check.
rt::ArrayPtr ChartController::contexts() const
{
    if (!m_contexts)
        m_contexts = rt::Array::create();
    return m_contexts;
}

void ChartController::setLegendVisible(bool visible)
{
    util::Changes::propertyChange(*this, m_legendVisible, visible, QStringLiteral("legendVisible"));
}

IChartViewPtr ChartController::chartView() const
{
    return view().as<IChartView>();
}

void ChartController::setChartView(const IChartViewPtr& view)
{
    setView(rt::toValue(view));
}

IChartPtr ChartController::chart() const
{
    return metadata().as<IChart>();
}

void ChartController::setChart(const IChartPtr& chart)
{
    setMetadata(rt::toValue(chart));
}

// Applies the description once per mark, so repeated validations do not configure the view again.
// The view receives null when the metadata is not an IChart.
void ChartController::validateMetadata()
{
    if (!m_metadataInvalid)
        return;
    if (const IChartViewPtr target = chartView())
        target->configure(chart());
    m_metadataInvalid = false;
}

// The listeners go on the view held at this moment, so it has to be set before creation completes
// for its selection and drill events to arrive.
void ChartController::creationComplete(const rt::EventPtr& event)
{
    CollectionController::creationComplete(event);
    const auto source = view().as<rt::IEventDispatcher>();
    if (!source)
        return;
    source->addEventListener(Cube::SELECTION, rt::Listener(this, &ChartController::selectionHandler));
    source->addEventListener(Cube::DRILL_DOWN, rt::Listener(this, &ChartController::drillDownHandler));
    source->addEventListener(Cube::DRILL_UP, rt::Listener(this, &ChartController::drillUpHandler));
}

// The mark is set before the view is invalidated, because validateMetadata() does nothing without
// it.
void ChartController::metadataChange(const rt::EventPtr& event)
{
    CollectionController::metadataChange(event);
    invalidateMetadata();
    invalidateView();
}

// A new context changes the data but not the description, so the view is invalidated without
// marking the metadata.
void ChartController::contextChange(const rt::EventPtr& event)
{
    CollectionController::contextChange(event);
    invalidateView();
}

void ChartController::propertiesChange(const rt::EventPtr& event)
{
    CollectionController::propertiesChange(event);
    const rt::Value entries = properties();
    if (!entries.isObject())
        return;
    // Testing for the key itself tells an absent entry from an empty one: an absent entry keeps
    // the current value, while one that is present but holds no array sets the field to null.
    const auto has = [&entries](const char* key) {
        return entries.objectPtr()->hasOwnProperty(QString::fromLatin1(key));
    };
    if (has("dimensions"))
        setDimensions(entries.get(QStringLiteral("dimensions")).as<rt::Array>());
    if (has("measures"))
        setMeasures(entries.get(QStringLiteral("measures")).as<rt::Array>());
    if (has("legendVisible"))
        setLegendVisible(entries.get(QStringLiteral("legendVisible")).toBoolean());
    // These entries go to the existing description as properties; they do not replace it, and
    // without a description they are skipped.
    if (has("chart"))
        if (const IChartPtr described = chart())
            described->setProperties(entries.get(QStringLiteral("chart")));
}

// The description is applied after the base class has configured the view.
void ChartController::configureView(const rt::Value& option)
{
    CollectionController::configureView(option);
    validateMetadata();
}

void ChartController::updateView(const rt::Value& option)
{
    CollectionController::updateView(option);
    fetch();
}

void ChartController::fetch()
{
    const IChartPtr described = chart();
    const kernel::action::IActionPtr action = described ? described->action() : nullptr;
    if (!action)
        return;
    // When the description brings another action, the old one loses its listeners. Its reply will
    // no longer be heard, so the calling flag is cleared too; otherwise the new action would wait
    // for it forever.
    if (m_listened.lock() != action) {
        if (const auto old = m_listened.lock())
            old->removeActionListener(rt::Listener(this, &ChartController::actionResultHandler),
                                      rt::Listener(this, &ChartController::actionFaultHandler));
        action->addActionListener(rt::Listener(this, &ChartController::actionResultHandler),
                                  rt::Listener(this, &ChartController::actionFaultHandler));
        m_listened = action;
        m_calling = false;
    }
    if (m_calling) {
        // The action runs one call at a time: this one waits for the reply.
        m_callWanted = true;
        return;
    }
    // The flags and the context are stored before call(), so that a reply arriving while call() is
    // still running already finds them. Requests made meanwhile collapse into one: with a call out
    // for context A, three more fetches only set m_callWanted, and the reply leads to a single
    // further call.
    m_calling = true;
    m_callWanted = false;
    m_callContext = context();
    action->call(m_callContext, properties());
}

void ChartController::actionResultHandler(const rt::EventPtr& event)
{
    // A reply when none of this controller's calls is out is not for it.
    if (!m_calling)
        return;
    // Compared before any new fetch, since fetch() overwrites m_callContext. If the call went out
    // with context A and B is current now, the reply is dropped and B is fetched.
    const bool current = m_callContext.strictEquals(context());
    m_calling = false;
    if (!current) {
        // A reply for a superseded context: the current one is fetched instead.
        fetch();
        return;
    }
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    rt::Value result = answer ? answer->result() : rt::Value();
    // A reply that carries no result, or is no CommandEvent, falls back to the data held by the
    // action.
    if (result.isUndefined())
        if (const auto action = m_listened.lock())
            result = action->data();
    // An unusable reply gives null and leaves the shown data alone, whereas an empty list replaces
    // them.
    if (const rt::IListPtr items = itemsOf(result))
        setDataProvider(items);
    // A validation that came while the call was out fetches again now.
    if (m_callWanted)
        fetch();
}

// A fault is followed by another call only if one was wanted or the context has moved on. A
// failing action is therefore not called over and over for the same context, and the data provider
// stays as it was.
void ChartController::actionFaultHandler(const rt::EventPtr&)
{
    if (!m_calling)
        return;
    m_calling = false;
    if (m_callWanted || !m_callContext.strictEquals(context()))
        fetch();
}

// A list is handed on as it is, not copied. For text, the data element must be a direct child of
// the root: a root holding one data element with two entity children gives two items, and a data
// element without entities gives an empty list, not null.
rt::IListPtr ChartController::itemsOf(const rt::Value& result) const
{
    if (const auto list = result.as<rt::IList>())
        return list;
    if (!result.isString())
        return nullptr;
    rt::XmlPtr document;
    try {
        document = rt::Xml::parse(result.stringValue());
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("the data reply is not XML: {0}"), error.message());
        return nullptr;
    }
    const rt::XmlPtr data = document && document->isElement() ? document->firstChild(QStringLiteral("data")) : nullptr;
    if (!data)
        return nullptr;
    const auto items = rt::ArrayList::create();
    const rt::XmlListPtr entities = data->child(QStringLiteral("entity"));
    for (const rt::XmlPtr& entity : entities->items())
        items->addItem(rt::Value(entity));
    return items;
}

void ChartController::selectionHandler(const rt::EventPtr& event)
{
    const auto picked = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event);
    logger().debug(QStringLiteral("SELECTION: {0}"), textOf(picked ? picked->data() : rt::Value()));
}

// An event without data, or whose field is not an IChartField, changes neither the stack nor the
// context.
void ChartController::drillDownHandler(const rt::EventPtr& event)
{
    const auto picked = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event);
    const rt::Value data = picked ? picked->data() : rt::Value::null();
    if (data.isNullish())
        return;
    logger().debug(QStringLiteral("DRILL_DOWN: {0}, {1}, {2}"), textOf(data.get(QStringLiteral("field"))),
                   textOf(data.get(QStringLiteral("index"))), textOf(data.get(QStringLiteral("item"))));
    const IChartFieldPtr field = data.get(QStringLiteral("field")).as<IChartField>();
    if (!field)
        return;
    const rt::Value current = context();
    // A fresh object is filled so that the context about to be stacked stays unchanged. With
    // context year=2020 and a picked month of May, the new context is year=2020, month=May, and
    // the stack gains year=2020. A context that is no object contributes no keys.
    const auto narrowed = rt::PlainObject::create({});
    if (current.isObject())
        for (const QString& key : kernel::util::ObjectUtils::getProperties(current))
            narrowed->set(key, current.get(key));
    // Rows read from a reply are `entity` elements: their values are attributes.
    narrowed->set(field->name(), tk::Series::fieldOf(data.get(QStringLiteral("item")), field->name()));
    contexts()->push(current);
    setContext(rt::Value(narrowed));
}

void ChartController::drillUpHandler(const rt::EventPtr& event)
{
    const auto asked = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event);
    const rt::Value data = asked ? asked->data() : rt::Value::null();
    logger().debug(QStringLiteral("DRILL_UP: {0}"), textOf(data));
    drillUp(data);
}

void ChartController::drillDown(const rt::Value&) {}

// Goes back exactly one level and ignores the argument. With three stacked contexts, the one at
// index 2 is removed and becomes current.
void ChartController::drillUp(const rt::Value&)
{
    // Nothing to go back to: the context and the data stay.
    if (contexts()->isEmpty())
        return;
    setContext(contexts()->removeAt(contexts()->length() - 1));
}

} // namespace os::ui::olap::chart
