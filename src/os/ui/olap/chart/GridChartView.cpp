/*
 * Shows a chart description as a data grid. The constructor creates and wires the grid,
 * createChildren() places it under the title, and build() replaces its columns from the
 * description's fields. Rows come separately through setDataProvider(), and the grid's own events
 * are passed on as cube events.
 */
#include "os/ui/olap/chart/GridChartView.h"

#include "os/ui/olap/Cube.h"
#include "os/ui/olap/chart/GridChart.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/GridColumn.h"
#include "tk/text/Label.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(GridChartView, "os.ui.olap.chart::GridChartView", b)
{
    b.base<AbstractChartView>().property("grid", &GridChartView::grid);
}

// The grid is made here rather than in createChildren(), so data and columns can be set before the
// view's children are created.
GridChartView::GridChartView() : AbstractChartView(false), m_grid(rt::make<tk::DataGrid>())
{
    m_grid->setId(QStringLiteral("grid"));
    m_grid->setPercentWidth(100);
    m_grid->setPercentHeight(100);
    // Needed for the double click listener below to receive its event.
    m_grid->setDoubleClickEnabled(true);
    m_grid->addEventListener(tk::DataGrid::SELECTION_CHANGE,
                             rt::Listener(this, &GridChartView::grid_selectionChangeHandler));
    m_grid->addEventListener(tk::MouseEvent::DOUBLE_CLICK, rt::Listener(this, &GridChartView::grid_doubleClickHandler));
}

GridChartView::~GridChartView() = default;

void GridChartView::createChildren()
{
    AbstractChartView::createChildren();
    addElement(titleDisplay());
    addElement(m_grid);
}

rt::IListPtr GridChartView::dataProvider() const
{
    // The grid is the only holder of the rows; the view keeps no second reference that could drift
    // from it.
    return m_grid->dataProvider();
}

void GridChartView::setDataProvider(const rt::IListPtr& dataProvider)
{
    m_grid->setDataProvider(dataProvider);
}

std::shared_ptr<tk::UIComponent> GridChartView::dataControl() const
{
    return m_grid;
}

QStringList GridChartView::appearanceProperties() const
{
    return {QStringLiteral("width"),         QStringLiteral("height"),   QStringLiteral("percentWidth"),
            QStringLiteral("percentHeight"), QStringLiteral("minWidth"), QStringLiteral("minHeight"),
            QStringLiteral("alpha"),         QStringLiteral("styleName")};
}

rt::Value GridChartView::chartClass() const
{
    return GridChart::staticClass().value();
}

bool GridChartView::accepts(const IChartPtr& chart) const
{
    return static_cast<bool>(std::dynamic_pointer_cast<GridChart>(chart));
}

void GridChartView::build(const IChartPtr& described)
{
    const auto table = std::dynamic_pointer_cast<GridChart>(described);
    const auto columns = rt::ArrayList::create();
    const rt::IListPtr fields = table->fields();
    // A missing field list gives no columns, and entries that are not chart fields are skipped, so
    // with one such entry between two fields the second field becomes column 1, not 2.
    for (int i = 0; fields && i < fields->length(); ++i) {
        const auto field = fields->getItemAt(i).as<IChartField>();
        if (!field)
            continue;
        auto column = rt::make<tk::GridColumn>(field->name(), field->label());
        // A hidden field still gets a column, which keeps its place in the order.
        column->setVisible(field->visible());
        columns->addItem(rt::toValue(column));
    }
    m_grid->setColumns(columns);
}

void GridChartView::grid_selectionChangeHandler(const rt::EventPtr&)
{
    raise(Cube::SELECTION, m_grid->selectedItem());
}

void GridChartView::grid_doubleClickHandler(const rt::EventPtr&)
{
    raise(Cube::DRILL_DOWN, m_grid->selectedItem());
}

} // namespace os::ui::olap::chart
