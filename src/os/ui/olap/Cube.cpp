/*
 * Reads and writes a cube and its dimensions, levels and measures as XML, and defines the class
 * records of all four. Each class lets its base handle the element first and then adds its own
 * part. Nested records go through readRecords and writeRecords, which keep them inside a named
 * wrapper element, so a cube holds dimensions and a dimension holds levels by the same scheme.
 * Reading goes through the setters, so listeners hear of changes. Charts and actions both come out
 * of the view elements, in that one pass of Cube::unmarshal.
 */
#include "os/ui/olap/Cube.h"

#include "os/ui/action/ServiceAction.h"
#include "os/ui/action/ViewAction.h"
#include "os/ui/olap/Dimension.h"
#include "os/ui/olap/Level.h"
#include "os/ui/olap/Measure.h"
#include "os/ui/olap/OlapClasses.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/XmlList.h"

namespace os::ui::olap {

using util::Changes;

RT_DEFINE_CLASS(Cube, "os.ui.olap::Cube", b)
{
    b.base<kernel::lang::ValueObject>()
        .property("label", &Cube::label, &Cube::setLabel)
        .property("icon", &Cube::icon, &Cube::setIcon)
        .property("query", &Cube::query, &Cube::setQuery)
        .property("dimensions", &Cube::dimensions, &Cube::setDimensions)
        .property("measures", &Cube::measures, &Cube::setMeasures)
        .property("views", &Cube::views, &Cube::setViews)
        .property("actions", &Cube::actions, &Cube::setActions);
}

RT_DEFINE_CLASS(Dimension, "os.ui.olap::Dimension", b)
{
    b.base<kernel::lang::Attribute>().property("levels", &Dimension::levels, &Dimension::setLevels);
}

RT_DEFINE_CLASS(Level, "os.ui.olap::Level", b)
{
    b.base<kernel::lang::Attribute>().property("action", &Level::action, &Level::setAction);
}

// Adds no property of its own to those of Attribute.
RT_DEFINE_CLASS(Measure, "os.ui.olap::Measure", b)
{
    b.base<kernel::lang::Attribute>();
}

namespace {
const QString DIMENSIONS = QStringLiteral("dimensions");
const QString MEASURES = QStringLiteral("measures");
const QString VIEWS = QStringLiteral("views");
const QString VIEW = QStringLiteral("view");
const QString LEVELS = QStringLiteral("levels");
const QString ACTION = QStringLiteral("action");

// Takes the field by reference, so the const getters can fill their mutable member and later reads
// return the same list. A list set to null is replaced by a new empty one at the next read, and no
// change is announced for it.
rt::IListPtr listOrNew(rt::IListPtr& list)
{
    if (!list)
        list = rt::ArrayList::create();
    return list;
}

// One new record of type T per `item` element inside the `wrapper` children.
template <class T>
rt::IListPtr readRecords(const rt::XmlPtr& xml, const QString& wrapper, const QString& item)
{
    // Records of several wrappers end up in one list, in document order: wrappers holding two and
    // one elements give three records. Without a wrapper the result is an empty list, not null.
    const auto list = rt::ArrayList::create();
    const rt::XmlListPtr wrappers = xml->child(wrapper);
    for (const rt::XmlPtr& container : wrappers->items()) {
        const rt::XmlListPtr elements = container->child(item);
        for (const rt::XmlPtr& element : elements->items()) {
            const auto record = rt::make<T>();
            record->setXML(element);
            list->addItem(rt::toValue(record));
        }
    }
    return list;
}

// A new `wrapper` element (replacing the earlier ones) holding each record's element.
void writeRecords(const rt::XmlPtr& xml, const QString& wrapper, const rt::IListPtr& list,
                  const rt::Value& option = rt::Value::null())
{
    // Comes before the append, since removing by name afterwards would take the new wrapper away
    // too. The new one is written even when the list is empty.
    xml->removeChildren(wrapper);
    const rt::XmlPtr container = rt::Xml::createElement(wrapper);
    const rt::ArrayPtr items = list->toArray();
    // Items that cannot give XML are passed over.
    for (const rt::Value& item : items->items())
        if (const auto record = item.as<kernel::data::IXmlAware>())
            container->appendChild(record->getXML(option));
    xml->appendChild(container);
}

// The query text as a `query` element: the text itself when it is one, else
// a new one holding what the text parses to, or the text.
rt::XmlPtr queryElement(const QString& text)
{
    rt::XmlPtr parsed;
    // Plain query text is an expected case here: the parse error is caught and the text is kept as
    // the content of a new element.
    try {
        parsed = rt::Xml::parse(text);
    } catch (const rt::Error&) {
        parsed = nullptr;
    }
    // Three cases: "<query>a</query>" is returned as parsed, "<a/>" is put inside a new query
    // element, and "a" becomes the text of one.
    if (parsed && parsed->isElement() && parsed->localName() == Cube::QUERY)
        return parsed;
    const rt::XmlPtr element = rt::Xml::createElement(Cube::QUERY);
    if (parsed && parsed->isElement())
        element->appendChild(parsed);
    else
        element->setText(text);
    return element;
}
} // namespace

Cube::Cube() = default;

Cube::~Cube() = default;

void Cube::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Cube::setIcon(const QString& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

void Cube::setQuery(const QString& query)
{
    Changes::propertyChange(*this, m_query, query, QUERY);
}

rt::IListPtr Cube::dimensions() const
{
    return listOrNew(m_dimensions);
}

void Cube::setDimensions(const rt::IListPtr& dimensions)
{
    Changes::propertyChange(*this, m_dimensions, dimensions, DIMENSIONS);
}

rt::IListPtr Cube::measures() const
{
    return listOrNew(m_measures);
}

void Cube::setMeasures(const rt::IListPtr& measures)
{
    Changes::propertyChange(*this, m_measures, measures, MEASURES);
}

rt::IListPtr Cube::views() const
{
    return listOrNew(m_views);
}

void Cube::setViews(const rt::IListPtr& views)
{
    Changes::propertyChange(*this, m_views, views, VIEWS);
}

void Cube::setActions(const rt::IListPtr& actions)
{
    Changes::propertyChange(*this, m_actions, actions, QStringLiteral("actions"));
}

void Cube::marshal(const rt::XmlPtr& xml)
{
    ValueObject::marshal(xml);
    if (!xml)
        return;
    if (!m_label.isEmpty())
        xml->setAttribute(QStringLiteral("label"), m_label);
    if (!m_icon.isEmpty())
        xml->setAttribute(QStringLiteral("icon"), m_icon);
    // Uses the getters rather than the fields, so a list that was never set is written as an empty
    // wrapper instead of being a null pointer in writeRecords.
    writeRecords(xml, DIMENSIONS, dimensions());
    writeRecords(xml, MEASURES, measures());
    // A chart that has no element yet takes one named `view`, which the reader takes back.
    writeRecords(xml, VIEWS, views(),
                 rt::Value(rt::PlainObject::create({{"xml", rt::Value(rt::Xml::createElement(VIEW))}})));
    if (!m_query.isEmpty()) {
        // Removed first so that the element holds one query however often it is written.
        xml->removeChildren(QUERY);
        xml->appendChild(queryElement(m_query));
    }
}

// Replaces the cube's content field by field. An absent query gives an empty string, and absent
// wrappers give empty lists, so values from an earlier read do not linger.
void Cube::unmarshal(const rt::XmlPtr& xml)
{
    ValueObject::unmarshal(xml);
    if (!xml)
        return;
    setIcon(xml->attribute(QStringLiteral("icon")));
    setLabel(xml->attribute(QStringLiteral("label")));
    const rt::XmlPtr query = xml->firstChild(QUERY);
    // A query with child elements is kept as its whole markup, its own tag included, which
    // queryElement later returns unchanged. One with text alone is kept as that text and wrapped
    // again on writing, so "<query>a</query>" is held as "a".
    setQuery(!query ? QString() : query->hasComplexContent() ? query->toXMLString() : query->text());
    setDimensions(readRecords<Dimension>(xml, DIMENSIONS, Dimension::DIMENSION));
    setMeasures(readRecords<Measure>(xml, MEASURES, Measure::MEASURE));

    // Both lists are filled locally and set at the end, so listeners get complete lists and not
    // one notice per item.
    const auto actions = rt::ArrayList::create();
    const auto views = rt::ArrayList::create();
    const std::shared_ptr<chart::ChartFactory> factory = chart::ChartFactory::getInstance();
    const rt::XmlListPtr containers = xml->child(VIEWS);
    for (const rt::XmlPtr& container : containers->items()) {
        const rt::XmlListPtr elements = container->child(VIEW);
        for (const rt::XmlPtr& view : elements->items()) {
            // Actions of all views are gathered into one flat list on the cube, in document order;
            // the list does not record which view an action came from.
            const rt::XmlListPtr wrappers = view->child(QStringLiteral("actions"));
            for (const rt::XmlPtr& wrapper : wrappers->items()) {
                const rt::XmlListPtr actionElements = wrapper->child(ACTION);
                for (const rt::XmlPtr& element : actionElements->items()) {
                    const QString type = element->attribute(QStringLiteral("type"));
                    std::shared_ptr<kernel::action::IAction> made;
                    // The type attribute picks the class to make. A missing or different type
                    // leaves the pointer null, and the element is skipped without failing the
                    // read.
                    if (type == QStringLiteral("service"))
                        made = rt::make<action::ServiceAction>();
                    else if (type == QStringLiteral("view"))
                        made = rt::make<action::ViewAction>();
                    if (!made)
                        continue;
                    made->setXML(element);
                    actions->addItem(rt::toValue(made));
                }
            }
        }
        // The charts come second: reading one takes its elements into its own record.
        for (const rt::XmlPtr& view : elements->items())
            if (const chart::IChartPtr described = factory->createChartXML(view))
                views->addItem(rt::toValue(described));
    }
    // Actions are set before views, so a listener told of the new views already finds the matching
    // actions on the cube.
    setActions(actions);
    setViews(views);
}

// --- Dimension, level

Dimension::Dimension() = default;
Dimension::~Dimension() = default;

rt::IListPtr Dimension::levels() const
{
    return listOrNew(m_levels);
}

void Dimension::setLevels(const rt::IListPtr& levels)
{
    Changes::propertyChange(*this, m_levels, levels, LEVELS);
}

void Dimension::marshal(const rt::XmlPtr& xml)
{
    Attribute::marshal(xml);
    // Each level adds its own element inside the wrapper, so writing a cube reaches its levels
    // through its dimensions.
    if (xml)
        writeRecords(xml, LEVELS, levels());
}

void Dimension::unmarshal(const rt::XmlPtr& xml)
{
    Attribute::unmarshal(xml);
    // The levels are made anew at each read; level objects held from before are not updated.
    if (xml)
        setLevels(readRecords<Level>(xml, LEVELS, Level::LEVEL));
}

Level::Level() = default;
Level::~Level() = default;

void Level::setAction(const QString& action)
{
    Changes::propertyChange(*this, m_action, action, ACTION);
}

void Level::marshal(const rt::XmlPtr& xml)
{
    Attribute::marshal(xml);
    // An empty action adds no element, which unmarshal reads back as an empty string.
    if (!xml || m_action.isEmpty())
        return;
    // The action is a child element, not an attribute. An existing one is reused, so writing the
    // same element twice does not add a second.
    rt::XmlPtr element = xml->firstChild(ACTION);
    if (!element) {
        element = rt::Xml::createElement(ACTION);
        xml->appendChild(element);
    }
    element->setText(m_action);
}

void Level::unmarshal(const rt::XmlPtr& xml)
{
    Attribute::unmarshal(xml);
    if (!xml)
        return;
    const rt::XmlPtr element = xml->firstChild(ACTION);
    // A missing element sets the action to empty, so a level read a second time does not keep its
    // former action.
    setAction(element ? element->text() : QString());
}

// Covers the four classes whose records are defined above; a further record type has to be named
// here as well.
void registerOlapClasses()
{
    rt::registerClasses<Cube, Dimension, Level, Measure>();
}

} // namespace os::ui::olap
