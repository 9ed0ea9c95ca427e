/*
 * Holds the data provider and the series that charts share, and places the series as children over
 * the data area. Changes to the data or the series go through dataChanged(), which lets a subclass
 * adjust its axes before layout and painting. Clicks arrive at the chart itself, which asks the
 * series for the item at that point and raises a chart item event for it.
 */
#include "tk/charts/ChartBase.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/charts/ChartItemEvent.h"
#include "tk/charts/SeriesEffect.h"
#include "tk/effects/Effect.h"
#include "tk/events/MouseEvent.h"

namespace tk {

RT_DEFINE_CLASS(ChartBase, "tk.charts::ChartBase", b)
{
    b.base<UIComponent>()
        .property("dataProvider", &ChartBase::dataProvider, &ChartBase::setDataProvider)
        .property("series", &ChartBase::seriesValue)
        .property("gutter", &ChartBase::gutter, &ChartBase::setGutter);
}

namespace {
constexpr double DEFAULT_WIDTH = 300;
constexpr double DEFAULT_HEIGHT = 200;
} // namespace

ChartBase::ChartBase()
{
    // The chart is the target of every tap: it finds the item itself.
    setMouseChildren(false);
    setDoubleClickEnabled(true);
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &ChartBase::clickHandler));
    addEventListener(MouseEvent::DOUBLE_CLICK, rt::Listener(this, &ChartBase::doubleClickHandler));
}

ChartBase::~ChartBase() = default;

void ChartBase::setDataProvider(const rt::IListPtr& dataProvider)
{
    // The same list again does nothing; changes inside it arrive through
    // collectionChangeHandler().
    if (dataProvider == m_dataProvider)
        return;
    const rt::Listener listener(this, &ChartBase::collectionChangeHandler);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = dataProvider;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    // The series get the new list before dataChanged(), because CartesianChart reads the values
    // through the series to fit its axis.
    for (const SeriesPtr& s : m_series)
        s->setDataProvider(dataProvider);
    dataChanged();
    invalidateDisplayList();
    invalidatePaint();
    // Effects start once the new data is in place, and not for a missing or empty list.
    for (const SeriesPtr& s : m_series)
        if (const auto& effect = s->showDataEffect(); effect && dataProvider && dataProvider->length() > 0) {
            // A series effect may be shared by several series: each plays its own copy.
            const auto shared = std::dynamic_pointer_cast<SeriesEffect>(effect);
            // Effects of other kinds are played as they are, without a copy.
            const EffectPtr played = shared ? std::static_pointer_cast<Effect>(shared->copy()) : effect;
            if (!played)
                continue;
            played->setTarget(s);
            played->play();
        }
}

void ChartBase::collectionChangeHandler(const rt::EventPtr&)
{
    // Items added, removed or changed in place: the same list, drawn again.
    dataChanged();
    invalidateDisplayList();
    for (const SeriesPtr& s : m_series)
        s->invalidatePaint();
}

void ChartBase::setSeries(std::vector<SeriesPtr> series)
{
    // A series that has since moved to another parent is left there.
    for (const SeriesPtr& s : m_series)
        if (s->parent() == this)
            removeChild(s);
    // This list keeps the order given, by which defaultColor() picks its colours. Just the order
    // of the children differs: given a line and then a column, the column is added first and the
    // line is drawn over it.
    m_series = std::move(series);
    // Columns and bars below, lines above them.
    for (const bool clustered : {true, false})
        for (const SeriesPtr& s : m_series)
            if (s->clustered() == clustered) {
                s->setDataProvider(m_dataProvider);
                addChild(s);
            }
    dataChanged();
    invalidateDisplayList();
    invalidatePaint();
    // Raised at once, unlike the notice in seriesChanged(), which waits and gathers several
    // changes.
    dispatchEvent(rt::makeEvent<rt::Event>(SERIES_CHANGE));
}

// Builds a new array on each call, so adding to the result does not change the chart; the property
// has no setter.
rt::Value ChartBase::seriesValue() const
{
    const auto list = rt::Array::create();
    for (const SeriesPtr& s : m_series)
        list->push(rt::toValue(s));
    return rt::toValue(list);
}

void ChartBase::setGutter(double gutter)
{
    assign(m_gutter, gutter, Invalidation::DisplayList | Invalidation::Paint);
}

QStringList ChartBase::appearanceProperties() const
{
    return {QStringLiteral("width"),         QStringLiteral("height"),    QStringLiteral("percentWidth"),
            QStringLiteral("percentHeight"), QStringLiteral("minWidth"),  QStringLiteral("minHeight"),
            QStringLiteral("maxWidth"),      QStringLiteral("maxHeight"), QStringLiteral("alpha"),
            QStringLiteral("styleName"),     QStringLiteral("gutter")};
}

QRectF ChartBase::dataArea() const
{
    // A width of 300 with a gutter of 10 leaves 280. A gutter larger than half the chart gives a
    // size of zero.
    return QRectF(m_gutter, m_gutter, std::max(0.0, width() - 2 * m_gutter), std::max(0.0, height() - 2 * m_gutter));
}

HitDataPtr ChartBase::findDataPoint(const QPointF& local) const
{
    // The topmost first, as drawn.
    for (int i = numChildren() - 1; i >= 0; --i) {
        const auto s = std::dynamic_pointer_cast<Series>(getChildAt(i));
        if (!s || !s->visible() || !s->selectable())
            continue;
        // The point is moved into the series' own space, whose origin is the corner of the data
        // area.
        const int index = s->itemIndexAt(local - QPointF(s->x(), s->y()));
        // A negative index means no item there, and the search goes on with the series beneath.
        if (index >= 0)
            return rt::make<HitData>(s->itemAt(index), index, s);
    }
    return nullptr;
}

std::uint32_t ChartBase::defaultColor(const Series* series) const
{
    static constexpr std::uint32_t PALETTE[] = {0x4E79A7, 0xF28E2B, 0x59A14F, 0xE15759, 0x76B7B2, 0xB07AA1};
    std::size_t place = 0;
    for (std::size_t i = 0; i < m_series.size(); ++i)
        if (m_series[i].get() == series)
            place = i;
    // The colours start again after the sixth series. A series not in the list gets the first
    // colour.
    return PALETTE[place % std::size(PALETTE)];
}

void ChartBase::seriesChanged()
{
    dataChanged();
    invalidateDisplayList();
    invalidatePaint();
    // One notice for any number of changes in a pass.
    if (m_seriesChangePending)
        return;
    m_seriesChangePending = true;
    // The chart may be gone before this runs, so the callback holds a weak pointer and does not
    // keep it alive.
    callLater([weak = weak_from_this()] {
        if (const auto self = std::static_pointer_cast<ChartBase>(weak.lock())) {
            // Cleared before the event goes out, so that a change made by a listener schedules a
            // notice of its own.
            self->m_seriesChangePending = false;
            self->dispatchEvent(rt::makeEvent<rt::Event>(SERIES_CHANGE));
        }
    });
}

// The whole rectangle counts as hit, gaps between items included; whether an item lies there is
// decided later in findDataPoint().
bool ChartBase::hitTestLocal(const QPointF& local) const
{
    return QRectF(0, 0, width(), height()).contains(local);
}

void ChartBase::measure()
{
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(DEFAULT_HEIGHT);
    setMeasuredMinWidth(DEFAULT_MEASURED_MIN_WIDTH);
    setMeasuredMinHeight(DEFAULT_MEASURED_MIN_WIDTH);
}

void ChartBase::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // dataArea() is virtual: a CartesianChart answers with the room left inside its labels and
    // titles, not with the plain gutter.
    const QRectF area = dataArea();
    for (const SeriesPtr& s : m_series) {
        s->setActualSize(area.width(), area.height());
        // After this the series' origin is the corner of the data area, which is the space
        // categoryBand() and valuePosition() answer in.
        s->move(area.x(), area.y());
    }
}

void ChartBase::clickHandler(const rt::EventPtr& event)
{
    raiseItemEvent(event, ChartItemEvent::ITEM_CLICK);
}

void ChartBase::doubleClickHandler(const rt::EventPtr& event)
{
    raiseItemEvent(event, ChartItemEvent::ITEM_DOUBLE_CLICK);
}

// Turns the mouse's stage position into the chart's own space and raises the event with the item
// found there. A click beside the items raises nothing.
void ChartBase::raiseItemEvent(const rt::EventPtr& event, const QString& type)
{
    const auto* mouse = dynamic_cast<const MouseEvent*>(event.get());
    if (!mouse)
        return;
    if (const HitDataPtr hit = findDataPoint(globalToLocal(QPointF(mouse->stageX, mouse->stageY))))
        dispatchEvent(rt::makeEvent<ChartItemEvent>(type, hit));
}

} // namespace tk
