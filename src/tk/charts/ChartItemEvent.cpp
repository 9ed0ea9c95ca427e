/*
 * Registers the chart's tap event and clones it as the same concrete type, with the copy pointing
 * at the same hit data object.
 */
#include "tk/charts/ChartItemEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ChartItemEvent, "tk.charts::ChartItemEvent", b)
{
    b.base<rt::Event>().property("hitData", &ChartItemEvent::hitData);
}

ChartItemEvent::ChartItemEvent(QString type, const HitDataPtr& hitData)
    : rt::Event(std::move(type), false, false), m_hitData(hitData)
{
}

ChartItemEvent::~ChartItemEvent() = default;

rt::EventPtr ChartItemEvent::clone() const
{
    return rt::make<ChartItemEvent>(type(), m_hitData);
}

} // namespace tk
