/*
 * Keeps what a tap hit and exposes it through getters alone; the shared pointer keeps the series
 * alive as long as the hit data.
 */
#include "tk/charts/HitData.h"

#include "rt/core/Class.h"
#include "tk/charts/Series.h"

namespace tk {

RT_DEFINE_CLASS(HitData, "tk.charts::HitData", b)
{
    b.base<rt::Object>()
        .property("item", &HitData::item)
        .property("index", &HitData::index)
        .property("series", &HitData::series);
}

HitData::HitData(const rt::Value& item, int index, const std::shared_ptr<Series>& series)
    : m_item(item), m_index(index), m_series(series)
{
}

HitData::~HitData() = default;

} // namespace tk
