#pragma once

#include "os/ui/olap/chart/SeriesChartView.h"

namespace tk {
class AxisRenderer;
class CartesianChart;
class CategoryAxis;
class LinearAxis;
class SeriesSlide;
class SeriesZoom;
class SolidColorStroke;
} // namespace tk

namespace os::ui::olap::chart {

class AxisChart;

// A chart view with axes (line, bar and column views): the category axis,
// the value axis (`linearAxis`), the horizontal and vertical axis renderers
// drawn with the grey strokes `axis`, `ticks` and `mticks`, and the series
// effects `slideIn`, `slideOut`, `zoomIn` and `zoomOut` (300 ms each; the
// two "out" effects are held for hosts, configure assigns none of them).
class AxisChartView : public SeriesChartView {
    RT_OBJECT
public:
    ~AxisChartView() override;

    std::shared_ptr<tk::CartesianChart> cartesianChart() const;
    const std::shared_ptr<tk::CategoryAxis>& categoryAxis() const { return m_categoryAxis; }
    const std::shared_ptr<tk::LinearAxis>& linearAxis() const { return m_linearAxis; }
    const std::shared_ptr<tk::AxisRenderer>& hAxisRenderer() const { return m_hAxisRenderer; }
    const std::shared_ptr<tk::AxisRenderer>& vAxisRenderer() const { return m_vAxisRenderer; }
    const std::shared_ptr<tk::SolidColorStroke>& axis() const { return m_axis; }
    const std::shared_ptr<tk::SolidColorStroke>& ticks() const { return m_ticks; }
    const std::shared_ptr<tk::SolidColorStroke>& mticks() const { return m_mticks; }
    const std::shared_ptr<tk::SeriesSlide>& slideIn() const { return m_slideIn; }
    const std::shared_ptr<tk::SeriesSlide>& slideOut() const { return m_slideOut; }
    const std::shared_ptr<tk::SeriesZoom>& zoomIn() const { return m_zoomIn; }
    const std::shared_ptr<tk::SeriesZoom>& zoomOut() const { return m_zoomOut; }

    // A title that is set, not empty and not the text "null" counts.
    static bool isTitle(const QString& title);

protected:
    explicit AxisChartView(const std::shared_ptr<tk::CartesianChart>& chart);
    // Category field and caption on the category axis; titles that count on the axes.
    void configureAxes(const IChartFieldPtr& category, const QString& categoryTitle, const QString& valueTitle);

private:
    std::shared_ptr<tk::CategoryAxis> m_categoryAxis;
    std::shared_ptr<tk::LinearAxis> m_linearAxis;
    std::shared_ptr<tk::AxisRenderer> m_hAxisRenderer;
    std::shared_ptr<tk::AxisRenderer> m_vAxisRenderer;
    std::shared_ptr<tk::SolidColorStroke> m_axis;
    std::shared_ptr<tk::SolidColorStroke> m_ticks;
    std::shared_ptr<tk::SolidColorStroke> m_mticks;
    std::shared_ptr<tk::SeriesSlide> m_slideIn;
    std::shared_ptr<tk::SeriesSlide> m_slideOut;
    std::shared_ptr<tk::SeriesZoom> m_zoomIn;
    std::shared_ptr<tk::SeriesZoom> m_zoomOut;
};

} // namespace os::ui::olap::chart
