#pragma once

#include "rt/loop/Loop.h"
#include "tk/core/UIComponent.h"

namespace tk {

// Shows that work goes on: SPOKES spokes round a centre, the brightest one
// moving on by one spoke per frame tick of the loop while the indicator is
// on a stage and visible (a test clock drives the ticks). The spokes take
// the "symbolColor" style (dark grey unless set).
class BusyIndicator : public UIComponent {
    RT_OBJECT
public:
    static constexpr int SPOKES = 12;
    static constexpr double DEFAULT_SIZE = 24;

    BusyIndicator();
    ~BusyIndicator() override;

    // The spoke drawn brightest now, 0 to SPOKES - 1.
    int step() const { return m_step; }
    bool turning() const { return m_ticks != 0; }

    void setVisible(bool visible) override;
    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;
    void stageChanged(StageRoot* oldStage) override;

private:
    void updateTurning();
    void tick();

    int m_step = 0;
    rt::Loop::Handle m_ticks = 0;
};

using BusyIndicatorPtr = std::shared_ptr<BusyIndicator>;

} // namespace tk
