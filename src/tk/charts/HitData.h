#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace tk {

class Series;

// What a tap on a chart hit: the data item, its position in the chart's data
// provider and the series that drew it.
class HitData : public rt::Object {
    RT_OBJECT
public:
    HitData(const rt::Value& item = rt::Value::null(), int index = -1, const std::shared_ptr<Series>& series = nullptr);
    ~HitData() override;

    const rt::Value& item() const { return m_item; }
    int index() const { return m_index; }
    std::shared_ptr<Series> series() const { return m_series; }

private:
    rt::Value m_item;
    int m_index;
    std::shared_ptr<Series> m_series;
};

using HitDataPtr = std::shared_ptr<HitData>;

} // namespace tk
