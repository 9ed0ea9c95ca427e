#pragma once

#include "tk/charts/LegendItem.h"

namespace tk {
class CheckBox;
}

namespace os::ui::olap::chart {

// A legend entry with a check box that shows and hides its series: ticked
// at first when the series is visible; a click sets the series' visibility
// to the box's state. The box (skin LegendCheckBoxSkin) sits in front of
// the entry's other children, at x 0 and half the entry's height.
class CheckBoxLegendItem : public tk::LegendItem {
    RT_OBJECT
public:
    CheckBoxLegendItem();
    ~CheckBoxLegendItem() override;

    const std::shared_ptr<tk::CheckBox>& checkBox() const { return m_checkBox; }
    void setSeries(const tk::SeriesPtr& series) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void checkBoxClickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::CheckBox> m_checkBox;
};

} // namespace os::ui::olap::chart
