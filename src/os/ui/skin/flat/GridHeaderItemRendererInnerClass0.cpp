/*
 * Builds the sort mark of a column header, a small number followed by a triangle, and brings it up
 * to date for the column it stands in. The constructor makes the pieces once; each preparation by
 * the grid then changes just their visibility, text, scale and colour. Both gradient entries are
 * kept as members and shared with the arrow's fill, so recolouring them recolours the arrow.
 * Without a data grid or its header group the mark stays as it was.
 */
#include "os/ui/skin/flat/GridHeaderItemRendererInnerClass0.h"

#include "rt/core/Class.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/primitives/Path.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <algorithm>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(GridHeaderItemRendererInnerClass0, "os.ui.skin.flat::GridHeaderItemRendererInnerClass0", b)
{
    b.base<tk::HGroup>().implements<tk::IGridVisualElement>();
}

GridHeaderItemRendererInnerClass0::GridHeaderItemRendererInnerClass0()
    : m_priorityLabel(rt::make<tk::Label>()),
      m_arrow(rt::make<tk::Path>()),
      m_arrowFill1(rt::make<tk::GradientEntry>(0x555555, 0)),
      m_arrowFill2(rt::make<tk::GradientEntry>(0x555555, 1))
{
    setGap(2);
    setVerticalAlign(QStringLiteral("middle"));
    m_priorityLabel->setId(QStringLiteral("priorityLabel"));
    m_priorityLabel->setMaxDisplayedLines(1);
    m_priorityLabel->setStyle(QStringLiteral("fontSize"), rt::Value(10));
    m_arrow->setId(QStringLiteral("arrow"));
    // A downward triangle: a descending column shows it as drawn.
    m_arrow->setData(QStringLiteral("M 0 0 L 8 0 L 4 5 Z"));
    auto gradient = rt::make<tk::LinearGradient>();
    gradient->setRotation(90);
    gradient->setEntries({m_arrowFill1, m_arrowFill2});
    m_arrow->setFill(gradient);
    addElement(m_priorityLabel);
    addElement(m_arrow);
}

GridHeaderItemRendererInnerClass0::~GridHeaderItemRendererInnerClass0() = default;

void GridHeaderItemRendererInnerClass0::prepareGridVisualElement(tk::Grid& grid, int /*rowIndex*/, int columnIndex)
{
    const auto dataGrid = grid.dataGrid();
    const auto headers = dataGrid ? dataGrid->columnHeaderGroup() : nullptr;
    if (!headers)
        return;
    const std::vector<int>& sorted = headers->visibleSortIndicatorIndices();
    const bool alone = sorted.size() == 1;
    m_priorityLabel->setVisible(!alone);
    // Out of the layout as well as invisible, so that a hidden number leaves no empty room beside
    // the arrow.
    m_priorityLabel->setIncludeInLayout(!alone);
    if (!alone) {
        const auto at = std::find(sorted.begin(), sorted.end(), columnIndex);
        // The place in the list is the priority, counted from 1: with sorted columns {4, 1},
        // column 1 is found at offset 1 and shows "2".
        m_priorityLabel->setText(QString::number(at - sorted.begin() + 1));
    }
    const auto columns = grid.columnList();
    const bool descending = columnIndex >= 0 && std::size_t(columnIndex) < columns.size() && columns[columnIndex] &&
                            columns[columnIndex]->sortDescending();
    // A scale of -1 mirrors the triangle from top to bottom, so one path serves both directions.
    m_arrow->setScaleY(descending ? 1 : -1);
    // The header group came from dataGrid, so past the return above the pointer is not null.
    const std::uint32_t symbol = tk::StyleManager::getColorName(dataGrid->getStyle(QStringLiteral("symbolColor")));
    if (symbol != tk::StyleManager::NOT_A_COLOR) {
        m_arrowFill1->setColor(symbol);
        m_arrowFill2->setColor(symbol);
    }
}

} // namespace os::ui::skin::flat
