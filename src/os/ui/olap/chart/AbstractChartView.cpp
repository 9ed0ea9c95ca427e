/*
 * Runs the shared half of a chart view. A description enters through configure(), which turns away
 * one of another kind, sets the title, has the derived class build its series and then writes the
 * appearance properties to the data control. The dimension and measure filters are held by the
 * controller, so the getters and setters here pass through to it. In the other direction, hits on
 * the control become records that raise() sends out as action events. commitProperties() ties the
 * view to its present controller, whose property changes ask for another commit.
 */
#include "os/ui/olap/chart/AbstractChartView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/olap/Cube.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "tk/charts/ChartItemEvent.h"
#include "tk/charts/Series.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(AbstractChartView, "os.ui.olap.chart::AbstractChartView", b)
{
    // `dataControl` is registered with a getter alone: it can be read by name but not replaced,
    // since the derived class decides which control it is.
    b.base<mvc::view::Content>()
        .implements<IChartView>()
        .property("chartController", &AbstractChartView::chartController, &AbstractChartView::setChartController)
        .property("dimensions", &AbstractChartView::dimensions, &AbstractChartView::setDimensions)
        .property("measures", &AbstractChartView::measures, &AbstractChartView::setMeasures)
        .property("dataProvider", &AbstractChartView::dataProvider, &AbstractChartView::setDataProvider)
        .property("dataControl", &AbstractChartView::dataControl);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ChartView"));
    return log;
}
constexpr double TITLE_FONT_SIZE = 15;
} // namespace

AbstractChartView::AbstractChartView(bool clips) : m_titleDisplay(rt::make<tk::Label>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(4);
    setLayout(layout);
    setClipAndEnableScrolling(clips);
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setStyle(QStringLiteral("fontSize"), TITLE_FONT_SIZE);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setPercentWidth(100);
}

AbstractChartView::~AbstractChartView() = default;

mvc::controller::IControllerPtr AbstractChartView::createController()
{
    // Made on the first read of the controller (a constructor cannot hand
    // itself over yet); configurable, so every validation configures.
    const auto made = rt::make<ChartController>(toValue());
    // chartClass() is pure virtual here, so it can only be asked once the derived object is
    // complete, one more reason not to do this in the constructor.
    made->setConfigurable(true);
    made->setMetadataFactory(chartClass());
    return made;
}

ChartControllerPtr AbstractChartView::chartController() const
{
    // Gives null when the held controller is not a ChartController, so callers have to test the
    // result before using it.
    return std::dynamic_pointer_cast<ChartController>(controller());
}

void AbstractChartView::setChartController(const ChartControllerPtr& controller)
{
    setController(controller);
}

rt::ArrayPtr AbstractChartView::dimensions() const
{
    const auto owner = chartController();
    return owner ? owner->dimensions() : nullptr;
}

void AbstractChartView::setDimensions(const rt::ArrayPtr& dimensions)
{
    // `held` is a local copy that serves only for the comparison and the change notice; the
    // lasting value is the controller's. Without a controller the condition stops early, and
    // nothing is announced or stored.
    rt::ArrayPtr held = this->dimensions();
    if (const auto owner = chartController();
        owner && util::Changes::propertyChange(*this, held, dimensions, QStringLiteral("dimensions")))
        owner->setDimensions(dimensions);
}

rt::ArrayPtr AbstractChartView::measures() const
{
    const auto owner = chartController();
    return owner ? owner->measures() : nullptr;
}

void AbstractChartView::setMeasures(const rt::ArrayPtr& measures)
{
    rt::ArrayPtr held = this->measures();
    if (const auto owner = chartController();
        owner && util::Changes::propertyChange(*this, held, measures, QStringLiteral("measures")))
        owner->setMeasures(measures);
}

void AbstractChartView::configure(const IChartPtr& chart)
{
    if (!chart || !accepts(chart))
        return;
    // The title is set even when it is empty, so that of an earlier description does not linger.
    // Properties come after build() and so apply to the control with its new series in place.
    m_titleDisplay->setText(chart->title());
    build(chart);
    applyProperties(chart->properties());
}

void AbstractChartView::applyProperties(const rt::Value& properties)
{
    // Without a control, or when the properties are not an object, the control keeps its present
    // look.
    const std::shared_ptr<tk::UIComponent> control = dataControl();
    if (!control || !properties.isObject())
        return;
    const QStringList appearance = appearanceProperties();
    for (const QString& name : properties.objectPtr()->keys()) {
        // Data, series, handlers and visibility belong to the description and
        // the controller: a description sets only how the control looks.
        if (!appearance.contains(name) || !control->containsProperty(name)) {
            logger().warn(QStringLiteral("chart property '{0}' is no appearance property of the chart, ignored"), name);
            // A refused name skips only itself; the remaining keys are still applied.
            continue;
        }
        control->writeProperty(name, properties.get(name));
    }
}

bool AbstractChartView::passesMeasures(const QString& name) const
{
    // With the filter ["sales"], the field "sales" takes part and "cost" does not.
    const rt::ArrayPtr filter = measures();
    return !filter || filter->isEmpty() || filter->contains(rt::Value(name));
}

IChartFieldPtr AbstractChartView::getChartField(const tk::Series& series) const
{
    // Searches the description held by the controller, not the one last given to configure(). The
    // first dimension with a matching name wins, entries that are no IChartField are passed over,
    // and the result is null when any link of the chain is absent.
    const auto owner = chartController();
    const IChartPtr described = owner ? owner->chart() : nullptr;
    const rt::IListPtr fields = described ? described->dimensions() : nullptr;
    for (int i = 0; fields && i < fields->length(); ++i)
        if (const auto field = fields->getItemAt(i).as<IChartField>(); field && field->name() == series.categoryField())
            return field;
    return nullptr;
}

void AbstractChartView::raise(const QString& type, const rt::Value& data)
{
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(type, data, context()));
}

rt::Value AbstractChartView::hitRecord(const rt::EventPtr& event) const
{
    // An event of another type, or one without hit data, gives a null value; the click handlers
    // still raise their event, then with null as its data. A hit whose field is not found keeps
    // its record, with `field` set to null.
    const auto* itemEvent = dynamic_cast<const tk::ChartItemEvent*>(event.get());
    const tk::HitDataPtr hit = itemEvent ? itemEvent->hitData() : nullptr;
    if (!hit)
        return rt::Value::null();
    const IChartFieldPtr field = hit->series() ? getChartField(*hit->series()) : nullptr;
    return rt::Value(rt::PlainObject::create(
        {{"field", field ? rt::toValue(field) : rt::Value::null()}, {"index", hit->index()}, {"item", hit->item()}}));
}

void AbstractChartView::chart_itemClickHandler(const rt::EventPtr& event)
{
    raise(Cube::SELECTION, hitRecord(event));
}

void AbstractChartView::chart_itemDoubleClickHandler(const rt::EventPtr& event)
{
    raise(Cube::DRILL_DOWN, hitRecord(event));
}

void AbstractChartView::drillUpButton_clickHandler(const rt::EventPtr&)
{
    raise(Cube::DRILL_UP, rt::Value::null());
}

std::optional<std::uint32_t> AbstractChartView::colorOf(const rt::Value& color)
{
    if (color.isNullish())
        return std::nullopt;
    // The mask keeps the low 24 bits: 0xFFFF0000 becomes 0xFF0000. The number 0 is a colour
    // (black), not an unset one.
    if (color.isNumber())
        return static_cast<std::uint32_t>(color.toNumber()) & 0xFFFFFFu;
    const QString text = color.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // toUInt() returns 0 on failure, which would pass for black, so `ok` decides. "0xFF0000" and
    // "16711680" both give 0xFF0000, while "red" gives none.
    bool ok = false;
    const uint value =
        text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    return ok ? std::optional<std::uint32_t>(value & 0xFFFFFFu) : std::nullopt;
}

void AbstractChartView::commitProperties()
{
    Content::commitProperties();
    const auto owner = chartController();
    // commitProperties() can run many times, so the listener is added only when the controller
    // differs from the one remembered. That memory is a weak pointer and does not keep the
    // controller alive.
    if (owner && m_listenedController.lock() != owner) {
        owner->addEventListener(QStringLiteral("propertyChange"),
                                rt::Listener(this, &AbstractChartView::controllerPropertyChange));
        m_listenedController = owner;
    }
    // Without a controller the legend counts as visible. This runs on each commit, not only after
    // a change, so overrides must cope with being told the same value again.
    legendVisibleChanged(owner ? owner->legendVisible() : true);
}

void AbstractChartView::controllerPropertyChange(const rt::EventPtr&)
{
    // Whichever property changed, the legend switch is read again in the next commit instead of
    // being taken from the event.
    invalidateProperties();
}

} // namespace os::ui::olap::chart
