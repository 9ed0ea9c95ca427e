/*
 * Holds a chart description and converts it to and from XML. The setters go through one change
 * helper, and the three lists are made on first read, so code here uses them without null tests.
 * marshal() and unmarshal() handle the plain attributes, the action and the action list for every
 * chart; the `meta` part follows only if the derived class names a measures element. Within it the
 * derived class's own entries come first, then the first dimension, then the measures.
 */
#include "os/ui/olap/chart/Chart.h"

#include "os/kernel/action/IActionManager.h"
#include "os/kernel/core/Core.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/xml/XmlList.h"

namespace os::ui::olap::chart {

using util::Changes;

RT_DEFINE_INTERFACE(IChart, "os.ui.olap.chart::IChart", b)
{
    b.implements<kernel::lang::IValueObject>();
}

RT_DEFINE_CLASS(Chart, "os.ui.olap.chart::Chart", b)
{
    b.base<kernel::lang::ValueObject>()
        .implements<IChart>()
        .property("name", &Chart::name, &Chart::setName)
        .property("label", &Chart::label, &Chart::setLabel)
        .property("type", &Chart::type, &Chart::setType)
        .property("title", &Chart::title, &Chart::setTitle)
        .property("action", &Chart::action, &Chart::setAction)
        .property("actions", &Chart::actions, &Chart::setActions)
        .property("dimensions", &Chart::dimensions, &Chart::setDimensions)
        .property("measures", &Chart::measures, &Chart::setMeasures)
        .property("color", &Chart::color, &Chart::setColor)
        .property("effect", &Chart::effect, &Chart::setEffect);
}

namespace {
const QString ACTION = QStringLiteral("action");
const QString ACTIONS = QStringLiteral("actions");
const QString META = QStringLiteral("meta");

kernel::action::IActionPtr readAction(const rt::XmlPtr& element)
{
    // Gives null when there is no action manager, so reading a description then yields no actions
    // but does not fail.
    const auto manager = kernel::core::Core::actionManager();
    return manager ? manager->createActionXML(element) : nullptr;
}

// Returns a new list each time, empty for a null container, so callers can store the result
// without a test.
rt::IListPtr fieldsOf(const rt::XmlPtr& container)
{
    const auto list = rt::ArrayList::create();
    if (!container)
        return list;
    const rt::XmlListPtr elements = container->child(ChartField::FIELD);
    for (const rt::XmlPtr& element : elements->items()) {
        const auto field = rt::make<ChartField>();
        field->setXML(element);
        list->addItem(rt::toValue(field));
    }
    return list;
}

rt::XmlPtr fieldsElement(const QString& name, const rt::IListPtr& fields)
{
    const rt::XmlPtr element = rt::Xml::createElement(name);
    const rt::ArrayPtr items = fields->toArray();
    // Items that cannot give XML are left out; with no items the element is still returned, only
    // empty.
    for (const rt::Value& item : items->items())
        if (const auto field = item.as<kernel::data::IXmlAware>())
            element->appendChild(field->getXML());
    return element;
}
} // namespace

Chart::Chart() = default;

Chart::~Chart() = default;

void Chart::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void Chart::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Chart::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void Chart::setTitle(const QString& title)
{
    Changes::propertyChange(*this, m_title, title, QStringLiteral("title"));
}

void Chart::setAction(const kernel::action::IActionPtr& action)
{
    Changes::propertyChange(*this, m_action, action, ACTION);
}

rt::IListPtr Chart::actions() const
{
    // The list is kept once made, so a caller may add to the returned list and find the items
    // there on the next read.
    if (!m_actions)
        m_actions = rt::ArrayList::create();
    return m_actions;
}

void Chart::setActions(const rt::IListPtr& actions)
{
    // Makes the list first, so the change is compared with an empty list instead of null. Setting
    // null is allowed: the next read makes a new empty list. setDimensions() and setMeasures()
    // work the same way.
    this->actions();
    Changes::propertyChange(*this, m_actions, actions, ACTIONS);
}

rt::IListPtr Chart::dimensions() const
{
    if (!m_dimensions)
        m_dimensions = rt::ArrayList::create();
    return m_dimensions;
}

void Chart::setDimensions(const rt::IListPtr& dimensions)
{
    this->dimensions();
    Changes::propertyChange(*this, m_dimensions, dimensions, QStringLiteral("dimensions"));
}

rt::IListPtr Chart::measures() const
{
    if (!m_measures)
        m_measures = rt::ArrayList::create();
    return m_measures;
}

void Chart::setMeasures(const rt::IListPtr& measures)
{
    this->measures();
    Changes::propertyChange(*this, m_measures, measures, QStringLiteral("measures"));
}

void Chart::setColor(const rt::Value& color)
{
    Changes::propertyChange(*this, m_color, color, QStringLiteral("color"));
}

void Chart::setEffect(const QString& effect)
{
    Changes::propertyChange(*this, m_effect, effect, QStringLiteral("effect"));
}

IChartFieldPtr Chart::firstDimension() const
{
    // Reading can change the chart: an empty list gains a blank field that stays in it, so later
    // reads return that same field. The result is null if the first item is no IChartField.
    const rt::IListPtr list = dimensions();
    if (list->length() == 0)
        list->addItem(rt::toValue(rt::make<ChartField>()));
    return list->getItemAt(0).as<IChartField>();
}

void Chart::setFirstDimension(const IChartFieldPtr& field)
{
    // Replaces only the first entry: [a, b] given c becomes [c, b], and an empty list becomes [c].
    // The list is changed in place, without passing through setDimensions().
    const rt::IListPtr list = dimensions();
    if (list->length() == 0)
        list->addItem(rt::toValue(field));
    else
        list->setItemAt(rt::toValue(field), 0);
}

QString Chart::childText(const rt::XmlPtr& xml, const QString& name)
{
    // A null element and a missing child both give a null string, which isEmpty() cannot tell from
    // a child with empty text.
    const rt::XmlPtr child = xml ? xml->firstChild(name) : nullptr;
    return child ? child->text() : QString();
}

void Chart::marshal(const rt::XmlPtr& xml)
{
    ValueObject::marshal(xml);
    if (!xml)
        return;
    // Empty values are not written, so an attribute the element already carries under that name
    // stays as it was.
    for (const auto& [attribute, value] : {std::pair{QStringLiteral("name"), name()},
                                           {QStringLiteral("label"), label()},
                                           {QStringLiteral("type"), m_type},
                                           {QStringLiteral("title"), title()}})
        if (!value.isEmpty())
            xml->setAttribute(attribute, value);
    // A colour of 0 counts as unset here and is not written; 255 is written as "255".
    if (!m_color.isNullish() && !m_color.looseEquals(rt::Value(0)) && !m_color.toString().isEmpty())
        xml->setAttribute(QStringLiteral("color"), m_color.toString());
    if (!m_effect.isEmpty())
        xml->setAttribute(QStringLiteral("effect"), m_effect);

    // Old children are removed before new ones are added, so marshalling twice into one element
    // does not double them. With no action set, the old `action` child still goes.
    xml->removeChildren(ACTION);
    if (m_action)
        xml->appendChild(m_action->getXML());
    xml->removeChildren(ACTIONS);
    const rt::XmlPtr wrapper = rt::Xml::createElement(ACTIONS);
    const rt::ArrayPtr items = actions()->toArray();
    for (const rt::Value& item : items->items())
        if (const auto each = item.as<kernel::action::IAction>())
            wrapper->appendChild(each->getXML());
    // The wrapper is added even when there are no actions, so the element ends up with exactly one
    // `actions` child.
    xml->appendChild(wrapper);

    // An empty measures name marks a chart without a `meta` part: the method stops here and leaves
    // an existing `meta` child alone.
    const QString measuresName = measuresElement();
    if (measuresName.isEmpty())
        return;
    if (!m_type.isEmpty())
        xml->setAttribute(QStringLiteral("type"), m_type);
    xml->removeChildren(META);
    const rt::XmlPtr meta = rt::Xml::createElement(META);
    marshalMeta(meta);
    if (const QString dimensionName = dimensionElement(); !dimensionName.isEmpty()) {
        // Only the first dimension is written. As firstDimension() adds a blank field to an empty
        // list, marshalling can itself add an entry to dimensions().
        const rt::XmlPtr dimension = rt::Xml::createElement(dimensionName);
        if (const auto field = std::dynamic_pointer_cast<kernel::data::IXmlAware>(firstDimension()))
            dimension->appendChild(field->getXML());
        meta->appendChild(dimension);
    }
    meta->appendChild(fieldsElement(measuresName, measures()));
    xml->appendChild(meta);
}

void Chart::unmarshal(const rt::XmlPtr& xml)
{
    ValueObject::unmarshal(xml);
    if (!xml)
        return;
    // The table can hold only setters of the same signature, so the colour, which takes a value
    // instead of a string, is read separately. An absent or empty attribute leaves the present
    // value.
    for (const auto& [attribute, setter] : {std::pair{QStringLiteral("name"), &Chart::setName},
                                            {QStringLiteral("label"), &Chart::setLabel},
                                            {QStringLiteral("type"), &Chart::setType},
                                            {QStringLiteral("title"), &Chart::setTitle},
                                            {QStringLiteral("effect"), &Chart::setEffect}})
        if (const QString text = xml->attribute(attribute); !text.isEmpty())
            (this->*setter)(text);
    // The colour is stored as the text read, without parsing or checking it here.
    if (const QString text = xml->attribute(QStringLiteral("color")); !text.isEmpty())
        setColor(rt::Value(text));

    // Without an `action` child the present action stays. With one, it is replaced, by null if no
    // action could be made from the element.
    if (const rt::XmlPtr element = xml->firstChild(ACTION))
        setAction(readAction(element));
    // Unlike the single action, the list is always replaced, by an empty one if nothing is found.
    // Several `actions` wrappers are merged in order: two holding 2 and 1 usable actions give a
    // list of 3. It is filled before being set, so the change is announced once, with the full
    // list.
    const auto list = rt::ArrayList::create();
    const rt::XmlListPtr wrappers = xml->child(ACTIONS);
    for (const rt::XmlPtr& wrapper : wrappers->items()) {
        const rt::XmlListPtr elements = wrapper->child(ACTION);
        for (const rt::XmlPtr& element : elements->items())
            if (const auto made = readAction(element))
                list->addItem(rt::toValue(made));
    }
    setActions(list);

    const QString measuresName = measuresElement();
    if (measuresName.isEmpty())
        return;
    const rt::XmlPtr meta = xml->firstChild(META);
    // Called even when there is no `meta` child, so overrides must accept null.
    unmarshalMeta(meta);
    if (const QString dimensionName = dimensionElement(); !dimensionName.isEmpty()) {
        const rt::XmlPtr container = meta ? meta->firstChild(dimensionName) : nullptr;
        const rt::XmlPtr element = container ? container->firstChild(ChartField::FIELD) : nullptr;
        // A missing field element still puts a blank field in first place, so the dimension of an
        // earlier read does not survive. Entries after the first are not touched.
        const auto field = rt::make<ChartField>();
        if (element)
            field->setXML(element);
        setFirstDimension(field);
    }
    // Measures are replaced as a whole, and a missing container leaves an empty list.
    setMeasures(fieldsOf(meta ? meta->firstChild(measuresName) : nullptr));
}

} // namespace os::ui::olap::chart
