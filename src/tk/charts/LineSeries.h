#pragma once

#include "tk/charts/CartesianSeries.h"

namespace tk {

// A line through the items' values, one point per category at the middle of
// its band, drawn with the series' stroke; with `markers`, a circle at each
// point (filled white, outlined with the same stroke). A tap within the
// marker's reach of a point hits that item.
class LineSeries : public CartesianSeries {
    RT_OBJECT
public:
    static constexpr double MARKER_RADIUS = 4;
    static constexpr double HIT_RADIUS = 10;

    LineSeries();
    ~LineSeries() override;

    bool markers() const { return m_markers; }
    void setMarkers(bool markers);

    QPointF pointAt(int index) const;
    QPainterPath itemShape(int index) const override;
    int itemIndexAt(const QPointF& local) const override;
    QColor legendColor() const override;
    void paintContent(Canvas& canvas) override;

private:
    bool m_markers = false;
};

using LineSeriesPtr = std::shared_ptr<LineSeries>;

} // namespace tk
