/*
 * Gives a rectangle one solid paint and recolours it from a data grid style each time the grid
 * prepares it. The preparation finds the owning data grid, asks colorFor for a colour and hands it
 * to setPaintColor. As colorFor is virtual and receives the row, a subclass can vary the colour by
 * row without touching the other steps.
 */
#include "os/ui/skin/flat/GridStyleRect.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(GridStyleRect, "os.ui.skin.flat::GridStyleRect", b)
{
    b.base<tk::Rect>().implements<tk::IGridVisualElement>();
}

GridStyleRect::GridStyleRect(QString style, Paint paint, std::uint32_t initial) : m_style(std::move(style))
{
    if (paint == Paint::Fill) {
        m_solidFill = rt::make<tk::SolidColor>(initial);
        setFill(m_solidFill);
    } else {
        m_solidStroke = rt::make<tk::SolidColorStroke>(initial, 1);
        setStroke(m_solidStroke);
    }
}

GridStyleRect::~GridStyleRect() = default;

void GridStyleRect::prepareGridVisualElement(tk::Grid& grid, int rowIndex, int /*columnIndex*/)
{
    const auto dataGrid = grid.dataGrid();
    if (!dataGrid)
        return;
    setPaintColor(colorFor(*dataGrid, rowIndex));
}

std::uint32_t GridStyleRect::colorFor(const tk::DataGrid& dataGrid, int /*rowIndex*/) const
{
    return tk::StyleManager::getColorName(dataGrid.getStyle(m_style));
}

void GridStyleRect::setPaintColor(std::uint32_t color)
{
    if (color == tk::StyleManager::NOT_A_COLOR)
        return;
    // The constructor makes one paint and leaves the other null, so just one of these two tests
    // succeeds.
    if (m_solidFill)
        m_solidFill->setColor(color);
    if (m_solidStroke)
        m_solidStroke->setColor(color);
}

} // namespace os::ui::skin::flat
