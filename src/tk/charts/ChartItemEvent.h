#pragma once

#include "rt/events/Event.h"
#include "tk/charts/HitData.h"

namespace tk {

// A tap ("itemClick") or a double tap ("itemDoubleClick") on an item of a
// chart's series, with what it hit. Raised by the chart; it does not bubble.
class ChartItemEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString ITEM_DOUBLE_CLICK = QStringLiteral("itemDoubleClick");

    explicit ChartItemEvent(QString type = {}, const HitDataPtr& hitData = nullptr);
    ~ChartItemEvent() override;

    const HitDataPtr& hitData() const { return m_hitData; }

    rt::EventPtr clone() const override;

private:
    HitDataPtr m_hitData;
};

using ChartItemEventPtr = std::shared_ptr<ChartItemEvent>;

} // namespace tk
