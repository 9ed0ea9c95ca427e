/*
 * Describes one table column: the field its cells show, its header text, width and visibility. A
 * setter that changes a value calls changed, which makes the grid lay out its columns again and
 * hand this column its index through setGrid. Until a grid takes the column, changes are only
 * stored.
 */
#include "tk/grids/GridColumn.h"

#include "rt/core/Class.h"
#include "tk/grids/Grid.h"

namespace tk {

RT_DEFINE_CLASS(GridColumn, "tk.grids::GridColumn", b)
{
    b.base<rt::EventDispatcher>()
        .property("dataField", &GridColumn::dataField, &GridColumn::setDataField)
        .property("headerText", &GridColumn::headerText, &GridColumn::setHeaderText)
        .property("visible", &GridColumn::visible, &GridColumn::setVisible)
        .property("sortDescending", &GridColumn::sortDescending, &GridColumn::setSortDescending)
        .property("width", &GridColumn::width, &GridColumn::setWidth)
        .property("columnIndex", &GridColumn::columnIndex);
}

GridColumn::GridColumn() = default;

GridColumn::GridColumn(const QString& dataField, const QString& headerText) : m_dataField(dataField)
{
    // A null header text leaves the field name as the header; an empty but non-null one gives a
    // blank header.
    if (!headerText.isNull())
        setHeaderText(headerText);
}

GridColumn::~GridColumn() = default;

void GridColumn::setDataField(const QString& field)
{
    if (m_dataField == field)
        return;
    m_dataField = field;
    changed();
}

QString GridColumn::headerText() const
{
    return m_hasHeaderText ? m_headerText : m_dataField;
}

void GridColumn::setHeaderText(const QString& text)
{
    if (m_hasHeaderText && m_headerText == text)
        return;
    m_headerText = text;
    m_hasHeaderText = true;
    changed();
}

void GridColumn::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed();
}

void GridColumn::setSortDescending(bool descending)
{
    if (m_sortDescending == descending)
        return;
    m_sortDescending = descending;
    changed();
}

void GridColumn::setWidth(double width)
{
    // NaN stands for a share of the free width. It does not equal itself, so without the second
    // test setting it again would cause a needless layout.
    if (m_width == width || (std::isnan(m_width) && std::isnan(width)))
        return;
    m_width = width;
    changed();
}

void GridColumn::setGrid(const std::shared_ptr<Grid>& grid, int columnIndex)
{
    // Must not call changed, because Grid::columnsChanged calls this method and the two would call
    // each other without end.
    m_grid = grid;
    m_columnIndex = grid ? columnIndex : -1;
}

QString GridColumn::itemToLabel(const rt::Value& item) const
{
    if (item.isNullish())
        return {};
    // An object that lacks the field gets an empty label; plain values, and objects when no field
    // is set, show their own text.
    if (item.isObject() && !m_dataField.isEmpty())
        return item.has(m_dataField) ? item.get(m_dataField).toString() : QString();
    return item.toString();
}

void GridColumn::changed()
{
    if (const auto grid = m_grid.lock())
        grid->columnsChanged();
}

} // namespace tk
