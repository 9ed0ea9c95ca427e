/*
 * Holds a report's descriptive fields and moves them, with its chart, to and from XML. Setters
 * pass new values through Changes::propertyChange under the property's name, and marshal and
 * unmarshal use the same names as attributes. The chart has no field of its own: chart and
 * setChart read and write the model's metadata, which marshal stores under `meta` and unmarshal
 * rebuilds through the chart factory. Both call the base class first and stop on a null element.
 */
#include "os/ui/report/Report.h"

#include "os/kernel/util/XmlUtils.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::report {

using util::Changes;

RT_DEFINE_CLASS(Report, "os.ui.report::Report", b)
{
    b.base<category::ClassifiableCategorizableModel>()
        .property("type", &Report::type, &Report::setType)
        .property("label", &Report::label, &Report::setLabel)
        .property("description", &Report::description, &Report::setDescription)
        .property("state", &Report::state, &Report::setState)
        .property("beginTime", &Report::beginTime, &Report::setBeginTime)
        .property("endTime", &Report::endTime, &Report::setEndTime)
        .property("chart", &Report::chart, &Report::setChart);
}

namespace {
const QString TYPE = QStringLiteral("type");
const QString LABEL = QStringLiteral("label");
const QString DESCRIPTION = QStringLiteral("description");
const QString STATE = QStringLiteral("state");
const QString BEGIN_TIME = QStringLiteral("beginTime");
const QString END_TIME = QStringLiteral("endTime");
const QString META = QStringLiteral("meta");
const QString METADATA = QStringLiteral("metadata");
} // namespace

// Builds a new array on each call, so callers do not share one. The first record is {label:
// "chart", type: "chart"}.
rt::ArrayPtr Report::REPORT_TYPES()
{
    rt::ValueList items;
    for (const QString& kind : {CHART, CUBE, OLAP, FORMAT})
        items.push_back(rt::Value(rt::PlainObject::create({{LABEL, rt::Value(kind)}, {TYPE, rt::Value(kind)}})));
    return rt::Array::create(std::move(items));
}

Report::Report()
{
    setClassification(REPORT);
}

Report::~Report() = default;

rt::Value Report::createDefaultMetamodel() const
{
    const auto metamodel = rt::make<mvc::model::ContentMetamodel>();
    metamodel->setClassifier(REPORT);
    metamodel->setLabel(QStringLiteral("报表"));
    metamodel->setPercentWidth(100);
    metamodel->setPercentHeight(100);
    return rt::toValue(metamodel);
}

void Report::setType(const QString& type)
{
    // An unchanged type ends here, so the metamodel is touched only when the type really changes.
    if (!Changes::propertyChange(*this, m_type, type, TYPE))
        return;
    if (const auto model = metamodel().as<mvc::model::IMetamodel>())
        model->setType(type);
}

void Report::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Report::setDescription(const QString& description)
{
    Changes::propertyChange(*this, m_description, description, DESCRIPTION);
}

void Report::setState(const QString& state)
{
    Changes::propertyChange(*this, m_state, state, STATE);
}

void Report::setBeginTime(const QString& time)
{
    Changes::propertyChange(*this, m_beginTime, time, BEGIN_TIME);
}

void Report::setEndTime(const QString& time)
{
    Changes::propertyChange(*this, m_endTime, time, END_TIME);
}

olap::chart::IChartPtr Report::chart() const
{
    return metadata().as<olap::chart::IChart>();
}

void Report::setChart(const olap::chart::IChartPtr& chart)
{
    setMetadata(rt::toValue(chart));
}

void Report::marshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizableModel::marshal(xml);
    if (!xml)
        return;
    // label() falls back to the name, so a report named "sales" without a label is written with
    // label="sales"; the other fields are written as held. Removing the attribute of an empty
    // value clears what an earlier marshal left in a reused element.
    for (const auto& [name, value] : {std::pair{TYPE, m_type},
                                      {LABEL, label()},
                                      {DESCRIPTION, m_description},
                                      {STATE, m_state},
                                      {BEGIN_TIME, m_beginTime},
                                      {END_TIME, m_endTime}}) {
        if (value.isEmpty())
            xml->removeAttribute(name);
        else
            xml->setAttribute(name, value);
    }
    const auto aware = std::dynamic_pointer_cast<kernel::data::IXmlAware>(chart());
    // Without a chart that can give its XML, any `meta` already in the element stays as it is.
    if (!aware)
        return;
    rt::XmlPtr meta = xml->firstChild(META);
    if (!meta) {
        meta = rt::Xml::createElement(META);
        xml->appendChild(meta);
    }
    // Readers take the first element of `meta`: a chart of an earlier kind
    // left beside the new one would come back in its place.
    const rt::XmlPtr element = aware->getXML();
    meta->removeAllChildren();
    meta->appendChild(element);
}

void Report::unmarshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizableModel::unmarshal(xml);
    if (!xml)
        return;
    // The setters are used and not the fields, so the changes go through propertyChange and a new
    // type reaches the metamodel.
    setType(xml->attribute(TYPE));
    setLabel(xml->attribute(LABEL));
    setDescription(xml->attribute(DESCRIPTION));
    setState(xml->attribute(STATE));
    setBeginTime(xml->attribute(BEGIN_TIME));
    setEndTime(xml->attribute(END_TIME));
    // Metadata given as an attribute is no chart: it stays as read.
    if (xml->hasAttribute(METADATA))
        return;
    const rt::XmlPtr meta = xml->firstChild(META);
    // The "*" takes the first child element whatever its name. Without one, setChart is not called
    // and the metadata stays as the base class left it.
    const rt::XmlPtr element = meta ? meta->firstChild(QStringLiteral("*")) : nullptr;
    if (element)
        setChart(olap::chart::ChartFactory::getInstance()->createChartXML(element));
}

} // namespace os::ui::report
