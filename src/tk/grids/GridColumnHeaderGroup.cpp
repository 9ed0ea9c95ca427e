/*
 * Keeps the headers above a data grid's columns and places them during layout. The setters store a
 * value and invalidate; the work happens in updateDisplayList(), which makes a renderer for each
 * visible column that lacks one, fills it from the column, sets it over the column and puts
 * separators between neighbours. Renderers and separators are reused from pass to pass, so a
 * change of either factory has to go through clearHeaders(). measure() reads the renderers that
 * updateDisplayList() left behind, which is why that pass asks for a new measurement when the
 * number of columns changes.
 */
#include "tk/grids/GridColumnHeaderGroup.h"

#include "rt/core/Class.h"
#include "tk/core/ComponentFactory.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridItemRenderer.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(GridColumnHeaderGroup, "tk.grids::GridColumnHeaderGroup", b)
{
    b.base<Group>()
        .property("headerRenderer", &GridColumnHeaderGroup::headerRenderer, &GridColumnHeaderGroup::setHeaderRenderer)
        .property("columnSeparator", &GridColumnHeaderGroup::columnSeparator,
                  &GridColumnHeaderGroup::setColumnSeparator)
        .property("selectedColumnIndex", &GridColumnHeaderGroup::selectedColumnIndex,
                  &GridColumnHeaderGroup::setSelectedColumnIndex)
        .property("highlightSelectedColumn", &GridColumnHeaderGroup::highlightSelectedColumn,
                  &GridColumnHeaderGroup::setHighlightSelectedColumn)
        .method("getHeaderRendererAt", &GridColumnHeaderGroup::getHeaderRendererAt);
}

GridColumnHeaderGroup::GridColumnHeaderGroup() : m_headerRenderer(GridItemRenderer::staticClass().value())
{
    // updateDisplayList() gives each header and separator its bounds by hand; a layout would place
    // them a second time.
    setLayout(nullptr);
}

GridColumnHeaderGroup::~GridColumnHeaderGroup() = default;

void GridColumnHeaderGroup::setDataGrid(const std::shared_ptr<DataGrid>& dataGrid)
{
    m_dataGrid = dataGrid;
    columnsChanged();
}

void GridColumnHeaderGroup::setHeaderRenderer(const rt::Value& factory)
{
    if (m_headerRenderer.strictEquals(factory))
        return;
    m_headerRenderer = factory;
    // updateDisplayList() creates a renderer only for an empty slot, so headers made by the old
    // factory would stay if they were not cleared here.
    clearHeaders();
}

void GridColumnHeaderGroup::setColumnSeparator(const rt::Value& factory)
{
    if (m_columnSeparator.strictEquals(factory))
        return;
    m_columnSeparator = factory;
    clearHeaders();
}

void GridColumnHeaderGroup::setVisibleSortIndicatorIndices(const std::vector<int>& indices)
{
    if (m_sortIndices == indices)
        return;
    m_sortIndices = indices;
    invalidateDisplayList();
}

bool GridColumnHeaderGroup::isSortIndicatorVisible(int columnIndex) const
{
    // Plain membership test: the order of the indices plays no part here.
    return std::find(m_sortIndices.begin(), m_sortIndices.end(), columnIndex) != m_sortIndices.end();
}

void GridColumnHeaderGroup::setSelectedColumnIndex(int index)
{
    if (m_selectedColumnIndex == index)
        return;
    m_selectedColumnIndex = index;
    // The index is not checked against the columns; one that matches none, such as -1, simply
    // marks no header.
    invalidateDisplayList();
}

void GridColumnHeaderGroup::setHighlightSelectedColumn(bool highlight)
{
    if (m_highlightSelectedColumn == highlight)
        return;
    m_highlightSelectedColumn = highlight;
    invalidateDisplayList();
}

UIComponentPtr GridColumnHeaderGroup::getHeaderRendererAt(int columnIndex) const
{
    // The list stays empty until the first updateDisplayList(), so a valid column index can still
    // give null.
    return columnIndex >= 0 && columnIndex < int(m_renderers.size()) ? m_renderers[columnIndex] : nullptr;
}

void GridColumnHeaderGroup::clearHeaders()
{
    // The elements leave the group before the lists are emptied, because the lists are what tells
    // which children to remove.
    for (const auto& renderer : m_renderers)
        if (renderer)
            removeElement(renderer);
    for (const auto& separator : m_separators)
        removeElement(separator);
    m_renderers.clear();
    m_separators.clear();
    columnsChanged();
}

void GridColumnHeaderGroup::columnsChanged()
{
    invalidateSize();
    invalidateDisplayList();
}

void GridColumnHeaderGroup::measure()
{
    UIComponent::measure();
    double height = 0;
    for (const auto& renderer : m_renderers)
        if (renderer)
            height = std::max(height, renderer->getPreferredBoundsHeight());
    // The row is as high as its tallest header: preferred heights of 20 and 28 give 28, and no
    // renderers give 0. It asks for no width, since the headers follow the grid's columns.
    setMeasuredHeight(height);
    setMeasuredWidth(0);
}

void GridColumnHeaderGroup::updateDisplayList(double width, double height)
{
    const auto owner = m_dataGrid.lock();
    const GridPtr grid = owner ? owner->grid() : nullptr;
    const auto columns = grid ? grid->columnList() : std::vector<GridColumnPtr>{};

    // Renderers follow the columns: one per visible column, kept by index.
    const bool countChanged = m_renderers.size() != columns.size();
    m_renderers.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A null column counts as hidden.
        const bool shows = columns[i] && columns[i]->visible();
        if (!shows && m_renderers[i]) {
            removeElement(m_renderers[i]);
            m_renderers[i].reset();
        } else if (shows && !m_renderers[i]) {
            // The factory may yield nothing; the slot then stays null, the column goes without a
            // header and the next pass tries again.
            m_renderers[i] = ComponentFactory::create(m_headerRenderer);
            if (m_renderers[i])
                addElement(m_renderers[i]);
        }
    }
    // The last measure() ran over the previous set of renderers, so its height may no longer fit.
    if (countChanged)
        invalidateSize();

    int shown = 0;
    std::size_t separatorIndex = 0;
    // The headers are shifted by the grid's own scroll position: a column at 300 with the grid
    // scrolled by 120 gets its header at 180.
    const double offset = grid && grid->clipAndEnableScrolling() ? grid->horizontalScrollPosition() : 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const UIComponentPtr& renderer = m_renderers[i];
        if (!renderer)
            continue;
        // `grid` cannot be null here, because without one the column list is empty and the loop
        // does not run.
        const double x = grid->columnX(int(i)) - offset;
        // Any other component the factory makes gets a size and a position but no label or state.
        if (auto* header = dynamic_cast<GridItemRenderer*>(renderer.get())) {
            header->setOwner(shared_from_this());
            header->setColumn(columns[i]);
            header->setRowIndex(-1);
            header->setData({});
            header->setLabel(columns[i]->headerText());
            header->setSelected(m_highlightSelectedColumn && int(i) == m_selectedColumnIndex);
            // Must follow the setters above, since a subclass works out its look from the column,
            // label and selection.
            header->prepare(true);
        }
        renderer->setLayoutBoundsSize(grid->columnWidth(int(i)), height);
        renderer->setLayoutBoundsPosition(x, 0);
        // The count rises for each header placed, so the first visible one gets no separator: with
        // column 0 hidden and 1 and 2 shown, a single separator stands at the left edge of column
        // 2.
        if (shown++ > 0 && !m_columnSeparator.isNullish()) {
            if (separatorIndex == m_separators.size()) {
                const UIComponentPtr made = ComponentFactory::create(m_columnSeparator);
                if (!made)
                    continue;
                m_separators.push_back(made);
                addElement(made);
            }
            // Separators are taken in order of use and not tied to a column, so a piece may serve
            // another column in the next pass.
            const UIComponentPtr& separator = m_separators[separatorIndex++];
            separator->setVisible(true);
            separator->setLayoutBoundsSize(0, height);
            separator->setLayoutBoundsPosition(x, 0);
        }
    }
    // Spare separators are hidden and kept for later: going from five visible columns to three
    // leaves two of the four unused.
    for (; separatorIndex < m_separators.size(); ++separatorIndex)
        m_separators[separatorIndex]->setVisible(false);
    Group::updateDisplayList(width, height);
}

} // namespace tk
