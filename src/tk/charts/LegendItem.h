#pragma once

#include "tk/charts/Series.h"
#include "tk/core/UIComponent.h"

namespace tk {

// One entry of a legend: a swatch in the series' colour and the series'
// display name beside it. A hidden series' swatch is drawn faintly.
// Subclasses add children in createChildren and place them after
// updateDisplayList.
class LegendItem : public UIComponent {
    RT_OBJECT
public:
    static constexpr double SWATCH = 12;
    static constexpr double GAP = 6;
    static constexpr double FONT_SIZE = 12;

    LegendItem();
    ~LegendItem() override;

    const SeriesPtr& series() const { return m_series; }
    virtual void setSeries(const SeriesPtr& series);
    QString label() const;

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;
    // Room kept free at the left, for a control a subclass puts there.
    double leading() const { return m_leading; }
    void setLeading(double leading);

private:
    SeriesPtr m_series;
    double m_leading = 0;
};

using LegendItemPtr = std::shared_ptr<LegendItem>;

} // namespace tk
