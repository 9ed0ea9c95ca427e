#pragma once

#include "os/ui/olap/chart/AbstractChartView.h"

namespace tk {
class DataGrid;
}

namespace os::ui::olap::chart {

// A table of a GridChart description: the title above a data grid with one
// column per field (data field its name, header its label, hidden when not
// visible), whatever `measures` holds. A selection change raises
// "selection" and a double click "drillDown", each with the grid's selected
// item (none when no row is selected). Does not clip.
class GridChartView : public AbstractChartView {
    RT_OBJECT
public:
    GridChartView();
    ~GridChartView() override;

    const std::shared_ptr<tk::DataGrid>& grid() const { return m_grid; }

    rt::IListPtr dataProvider() const override;
    void setDataProvider(const rt::IListPtr& dataProvider) override;
    std::shared_ptr<tk::UIComponent> dataControl() const override;
    QStringList appearanceProperties() const override;

protected:
    void createChildren() override;
    rt::Value chartClass() const override;
    bool accepts(const IChartPtr& chart) const override;
    void build(const IChartPtr& chart) override;
    void grid_selectionChangeHandler(const rt::EventPtr& event);
    void grid_doubleClickHandler(const rt::EventPtr& event);

private:
    std::shared_ptr<tk::DataGrid> m_grid;
};

using GridChartViewPtr = std::shared_ptr<GridChartView>;

} // namespace os::ui::olap::chart
