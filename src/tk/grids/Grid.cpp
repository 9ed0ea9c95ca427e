/*
 * Draws the rows in view of an item list with pooled pieces and turns pointer positions into row
 * numbers. A change of input invalidates the display; updateDisplayList then returns the pieces to
 * their pools, works out which rows are in view and calls place for each background, separator,
 * indicator and cell. place takes its piece from acquire, which reuses a pooled one or makes one
 * from the factory, and records it in m_used. Column positions come from computeColumnWidths,
 * cached until the width or the columns change. A click goes to the owning data grid, which writes
 * the selected index back.
 */
#include "tk/grids/Grid.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/core/Class.h"
#include "tk/core/ComponentFactory.h"
#include "tk/events/MouseEvent.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridItemRenderer.h"
#include "tk/grids/GridView.h"
#include "tk/grids/IGridVisualElement.h"
#include "tk/layouts/LayoutBase.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Grid, "tk.grids::Grid", b)
{
    b.base<Group>()
        .property("columns", &Grid::columns, &Grid::setColumns)
        .property("dataProvider", &Grid::dataProvider, &Grid::setDataProvider)
        .property("rowHeight", &Grid::rowHeight, &Grid::setRowHeight)
        .property("itemRenderer", &Grid::itemRenderer, &Grid::setItemRenderer)
        .property("rowBackground", &Grid::rowBackground, &Grid::setRowBackground)
        .property("rowSeparator", &Grid::rowSeparator, &Grid::setRowSeparator)
        .property("columnSeparator", &Grid::columnSeparator, &Grid::setColumnSeparator)
        .property("hoverIndicator", &Grid::hoverIndicator, &Grid::setHoverIndicator)
        .property("selectionIndicator", &Grid::selectionIndicator, &Grid::setSelectionIndicator)
        .property("caretIndicator", &Grid::caretIndicator, &Grid::setCaretIndicator)
        .property("gridView", &Grid::gridView, &Grid::setGridView)
        .property("selectedIndex", &Grid::selectedIndex, &Grid::setSelectedIndex)
        .property("caretIndex", &Grid::caretIndex, &Grid::setCaretIndex)
        .property("hoverRowIndex", &Grid::hoverRowIndex, &Grid::setHoverRowIndex);
}

namespace {
// Keeps the grid's scroll positions; the grid places its pieces itself and
// draws the rows that a scroll brings into view.
class ScrollKeeper : public LayoutBase {
public:
    ScrollKeeper() { setUseVirtualLayout(true); }
    bool virtualLayoutSupported() const override { return true; }
    void measure() override {}
    void updateDisplayList(double, double) override {}
};
} // namespace

Grid::Grid()
    : m_itemRenderer(GridItemRenderer::staticClass().value()), m_gridViewFactory(GridView::staticClass().value())
{
    setLayout(rt::make<ScrollKeeper>());
    // Cells are drawn, not hit: the grid itself takes the pointer and finds the row.
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &Grid::clickHandler));
    addEventListener(MouseEvent::MOUSE_MOVE, rt::Listener(this, &Grid::mouseMoveHandler));
    addEventListener(MouseEvent::ROLL_OUT, rt::Listener(this, &Grid::rollOutHandler));
}

Grid::~Grid() = default;

void Grid::setColumns(const rt::IListPtr& columns)
{
    if (m_columns == columns)
        return;
    // Both lists share one handler; listChanged tells them apart by the event's target.
    const rt::Listener listener(this, &Grid::listChanged);
    if (m_columns)
        m_columns->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_columns = columns;
    if (m_columns)
        m_columns->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    columnsChanged();
}

void Grid::setDataProvider(const rt::IListPtr& list)
{
    if (m_dataProvider == list)
        return;
    const rt::Listener listener(this, &Grid::listChanged);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = list;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    invalidateSize();
    invalidateDisplayList();
}

void Grid::setRowHeight(double height)
{
    // Zero, negative and NaN heights are refused, because rowAt and updateDisplayList divide by
    // this value. The negated test is what catches NaN.
    if (m_rowHeight == height || !(height > 0))
        return;
    m_rowHeight = height;
    invalidateSize();
    invalidateDisplayList();
}

void Grid::setDataGrid(const std::shared_ptr<DataGrid>& dataGrid)
{
    m_dataGrid = dataGrid;
}

void Grid::setItemRenderer(const rt::Value& factory)
{
    if (m_itemRenderer.strictEquals(factory))
        return;
    m_itemRenderer = factory;
    dropPieces(Renderer);
}

// Pieces made by the old factory cannot serve the new one, so a real change drops them, pooled
// ones included. Setting the same factory again keeps them.
void Grid::setFactory(Kind kind, const rt::Value& factory)
{
    if (m_factories[kind].strictEquals(factory))
        return;
    m_factories[kind] = factory;
    dropPieces(kind);
}

// The cell factory lives in m_itemRenderer, so the Renderer slot of m_factories stays unused.
const rt::Value& Grid::factoryOf(Kind kind) const
{
    return kind == Renderer ? m_itemRenderer : m_factories[kind];
}

void Grid::setGridView(const rt::Value& factory)
{
    if (m_gridViewFactory.strictEquals(factory))
        return;
    m_gridViewFactory = factory;
    // The pieces in use and in the pools sit in the old view's layers, so they are given up
    // together with it. The next updateDisplayList makes the new view, and acquire then starts
    // from empty pools.
    if (m_view)
        removeElement(m_view);
    m_view.reset();
    m_used.clear();
    for (auto& pool : m_pools)
        pool.clear();
    invalidateDisplayList();
}

void Grid::dropPieces(Kind kind)
{
    // Pieces of the old factory leave the view for good.
    for (auto it = m_used.begin(); it != m_used.end();) {
        if (it->kind == kind) {
            if (auto* parent = dynamic_cast<Group*>(it->piece->parent()))
                parent->removeElement(it->piece);
            it = m_used.erase(it);
        } else {
            ++it;
        }
    }
    // Pooled pieces are only hidden and still belong to a layer, so clearing the pool alone would
    // leave them there as children.
    for (const auto& piece : m_pools[kind])
        if (auto* parent = dynamic_cast<Group*>(piece->parent()))
            parent->removeElement(piece);
    m_pools[kind].clear();
    invalidateDisplayList();
}

void Grid::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    invalidateDisplayList();
}

void Grid::setCaretIndex(int index)
{
    if (m_caretIndex == index)
        return;
    m_caretIndex = index;
    invalidateDisplayList();
}

void Grid::setHoverRowIndex(int index)
{
    if (m_hoverRowIndex == index)
        return;
    m_hoverRowIndex = index;
    invalidateDisplayList();
}

int Grid::rowCount() const
{
    return m_dataProvider ? m_dataProvider->length() : 0;
}

std::vector<std::shared_ptr<GridColumn>> Grid::columnList() const
{
    std::vector<std::shared_ptr<GridColumn>> list;
    if (!m_columns)
        return list;
    // A null entry is kept rather than skipped, so that a position in this list is also the index
    // in m_columns.
    for (int i = 0; i < m_columns->length(); ++i)
        list.push_back(m_columns->getItemAt(i).as<GridColumn>());
    return list;
}

// Runs when the column list is replaced or edited, and when a property of a column changes. Each
// column is given its index again, which keeps the indexes right after an insert or a move.
void Grid::columnsChanged()
{
    const auto list = columnList();
    const auto self = std::static_pointer_cast<Grid>(shared_from_this());
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i])
            list[i]->setGrid(self, i);
    // Marks the cached widths as stale, since the grid's own width may not have changed. This
    // comes before the owner is told, so that headers asking for positions do not get the old
    // ones.
    m_widthsFor = -1;
    invalidateSize();
    invalidateDisplayList();
    if (const auto owner = m_dataGrid.lock())
        owner->gridColumnsChanged();
}

// Columns with a width of their own take it, and the visible ones whose width is NaN split the
// rest evenly. For a width of 400 and columns of 100, NaN, hidden and NaN, the share is (400 -
// 100) / 2 = 150, the left edges are 0, 100, 250, 250 and the widths 100, 150, 0, 150. When the
// set widths use up the whole width, the share is 0.
void Grid::computeColumnWidths(double width) const
{
    // The size check catches a column list that has grown or shrunk while the width stayed the
    // same.
    if (m_widthsFor == width && m_columnX.size() == std::size_t(m_columns ? m_columns->length() : 0))
        return;
    const auto list = columnList();
    m_columnX.assign(list.size(), 0);
    m_columnW.assign(list.size(), 0);
    double fixed = 0;
    int shares = 0;
    for (const auto& column : list) {
        if (!column || !column->visible())
            continue;
        if (std::isnan(column->width()))
            ++shares;
        else
            fixed += std::max(0.0, column->width());
    }
    const double share = shares ? std::max(0.0, width - fixed) / shares : 0;
    double x = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Set for hidden columns too, so that both vectors stay as long as the column list and can
        // be read by column index.
        m_columnX[i] = x;
        if (!list[i] || !list[i]->visible())
            continue;
        m_columnW[i] = std::isnan(list[i]->width()) ? share : std::max(0.0, list[i]->width());
        x += m_columnW[i];
    }
    m_widthsFor = width;
}

double Grid::columnX(int columnIndex) const
{
    computeColumnWidths(width());
    return columnIndex >= 0 && columnIndex < int(m_columnX.size()) ? m_columnX[columnIndex] : 0;
}

double Grid::columnWidth(int columnIndex) const
{
    computeColumnWidths(width());
    return columnIndex >= 0 && columnIndex < int(m_columnW.size()) ? m_columnW[columnIndex] : 0;
}

// With rows 40 high, a y of 95 gives 95 / 40 = 2.375, so row 2. Space below the last row gives -1,
// as does any y in an empty list.
int Grid::rowAt(double y) const
{
    if (y < 0)
        return -1;
    const int row = int(std::floor(y / m_rowHeight));
    return row < rowCount() ? row : -1;
}

UIComponentPtr Grid::rendererAt(int rowIndex, int columnIndex) const
{
    // Only pieces in use are searched; a renderer waiting in the pool shows no cell.
    for (const auto& used : m_used)
        if (used.kind == Renderer && used.row == rowIndex && used.column == columnIndex)
            return used.piece;
    return nullptr;
}

// Columns without a width of their own add nothing here, as they only get what is left over at
// layout. The height counts all rows, not just those in view, so a scroller can learn the full
// extent.
void Grid::measure()
{
    UIComponent::measure();
    double fixed = 0;
    for (const auto& column : columnList())
        if (column && column->visible() && !std::isnan(column->width()))
            fixed += column->width();
    setMeasuredWidth(fixed);
    setMeasuredHeight(rowCount() * m_rowHeight);
}

UIComponentPtr Grid::acquire(Kind kind, bool& recycled)
{
    auto& pool = m_pools[kind];
    // A pooled piece already sits in its layer and only has to be shown again. It may still carry
    // the content of another row, which is why the caller learns that it is recycled.
    if (!pool.empty()) {
        UIComponentPtr piece = pool.back();
        pool.pop_back();
        piece->setVisible(true);
        recycled = true;
        return piece;
    }
    recycled = false;
    UIComponentPtr piece = ComponentFactory::create(factoryOf(kind));
    if (!piece)
        return nullptr;
    // Indexed by Kind, so the entries must follow the order of the enum. The view has to exist by
    // now; updateDisplayList makes it before it places anything.
    static constexpr GridView::Layer layers[KindCount] = {
        GridView::Backgrounds, GridView::Backgrounds, GridView::Separators, GridView::Indicators,
        GridView::Indicators,  GridView::Indicators,  GridView::Renderers};
    m_view->layer(layers[kind])->addElement(piece);
    return piece;
}

void Grid::place(Kind kind, int row, int column, double x, double y, double w, double h)
{
    if (factoryOf(kind).isNullish())
        return;
    bool recycled = false;
    const UIComponentPtr piece = acquire(kind, recycled);
    if (!piece)
        return;
    // Recorded so that the next layout can hide the piece and return it to the pool of its kind.
    m_used.push_back({kind, piece, row, column});
    if (kind == Renderer) {
        if (auto* renderer = dynamic_cast<GridItemRenderer*>(piece.get())) {
            // The lists are used unchecked, because updateDisplayList asks for cells only at rows
            // and columns it has just found in them. All of the cell's state is set on each use,
            // since a recycled renderer may hold another cell's, and prepare runs once it is
            // complete.
            const auto col = m_columns->getItemAt(column).as<GridColumn>();
            const rt::Value item = m_dataProvider->getItemAt(row);
            renderer->setOwner(shared_from_this());
            renderer->setColumn(col);
            renderer->setRowIndex(row);
            renderer->setData(item);
            renderer->setLabel(col ? col->itemToLabel(item) : item.toString());
            renderer->setSelected(row == m_selectedIndex);
            renderer->setHovered(row == m_hoverRowIndex);
            renderer->prepare(recycled);
        }
    } else if (auto* element = dynamic_cast<IGridVisualElement*>(piece.get())) {
        element->prepareGridVisualElement(*this, row, column);
    }
    piece->setLayoutBoundsSize(w, h);
    piece->setLayoutBoundsPosition(x, y);
}

void Grid::updateDisplayList(double width, double height)
{
    // The view is made at the first layout, or the first one after setGridView. A factory that
    // does not yield a GridView is replaced by the plain class.
    if (!m_view) {
        m_view = std::dynamic_pointer_cast<GridView>(ComponentFactory::create(m_gridViewFactory));
        if (!m_view)
            m_view = rt::make<GridView>();
        addElementAt(m_view, 0);
    }
    computeColumnWidths(width);
    const int rows = rowCount();
    const auto list = columnList();
    double contentWidth = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        contentWidth = std::max(contentWidth, m_columnX[i] + m_columnW[i]);
    setContentSize(contentWidth, rows * m_rowHeight);
    m_view->setLayoutBoundsSize(std::max(width, contentWidth), std::max(height, rows * m_rowHeight));
    m_view->setLayoutBoundsPosition(0, 0);

    // Every piece goes back to its pool; the rows in view take theirs again.
    for (const auto& used : m_used) {
        // A piece that is not taken again in this pass stays in its layer, so without hiding it
        // would still show at its old place.
        used.piece->setVisible(false);
        m_pools[used.kind].push_back(used.piece);
    }
    m_used.clear();

    const double top = clipAndEnableScrolling() ? verticalScrollPosition() : 0;
    // With rows 40 high, a scroll position of 50 and a height of 100, first is floor(1.25) = 1 and
    // last is ceil(3.75) - 1 = 3, so partly visible rows are drawn too. Both ends are clamped to
    // the list; an empty list gives last = -1 and the loop does not run.
    const int first = std::max(0, int(std::floor(top / m_rowHeight)));
    const int last = std::min(rows - 1, int(std::ceil((top + height) / m_rowHeight)) - 1);
    const double rowWidth = std::max(width, contentWidth);
    const double viewHeight = std::max(height, rows * m_rowHeight);
    for (int row = first; row <= last; ++row) {
        const double y = row * m_rowHeight;
        place(RowBackground, row, -1, 0, y, rowWidth, m_rowHeight);
        // The separator lies on the row's bottom edge, and the last row of the list gets none.
        if (row < rows - 1)
            place(RowSeparator, row, -1, 0, y + m_rowHeight, rowWidth, 0);
        if (row == m_selectedIndex)
            place(SelectionIndicator, row, -1, 0, y, rowWidth, m_rowHeight);
        if (row == m_hoverRowIndex)
            place(HoverIndicator, row, -1, 0, y, rowWidth, m_rowHeight);
        if (row == m_caretIndex)
            place(CaretIndicator, row, -1, 0, y, rowWidth, m_rowHeight);
        for (std::size_t c = 0; c < list.size(); ++c)
            if (list[c] && list[c]->visible())
                place(Renderer, row, int(c), m_columnX[c], y, m_columnW[c], m_rowHeight);
    }
    // Separators stand at the left edge of each visible column but the first. They span the full
    // content height, so one per column is enough whichever rows are in view.
    int shown = 0;
    for (std::size_t c = 0; c < list.size(); ++c) {
        if (!list[c] || !list[c]->visible())
            continue;
        if (shown++ > 0)
            place(ColumnSeparator, -1, int(c), m_columnX[c], 0, 0, viewHeight);
    }
    Group::updateDisplayList(width, height);
    // The headers stand over the columns just placed.
    if (const auto owner = m_dataGrid.lock())
        owner->gridLaidOut();
}

void Grid::listChanged(const rt::EventPtr& event)
{
    // A change in the columns needs new indexes and widths; a change in the items only needs a new
    // size and new rows.
    if (m_columns && event->target() == std::dynamic_pointer_cast<rt::Object>(m_columns))
        columnsChanged();
    invalidateSize();
    invalidateDisplayList();
}

void Grid::clickHandler(const std::shared_ptr<MouseEvent>& event)
{
    const int row = rowAt(globalToLocal(QPointF(event->stageX, event->stageY)).y());
    if (row < 0)
        return;
    // The data grid checks the row, sends its events and sets the selected and caret rows here
    // through the setters. Without one, the grid just marks the row as selected.
    if (const auto owner = m_dataGrid.lock())
        owner->selectByUser(row);
    else
        setSelectedIndex(row);
}

void Grid::mouseMoveHandler(const std::shared_ptr<MouseEvent>& event)
{
    // Below the last row rowAt gives -1, which clears the hover. Moves within one row cost no
    // redraw, because setHoverRowIndex ignores an unchanged index.
    setHoverRowIndex(rowAt(globalToLocal(QPointF(event->stageX, event->stageY)).y()));
}

void Grid::rollOutHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setHoverRowIndex(-1);
}

} // namespace tk
