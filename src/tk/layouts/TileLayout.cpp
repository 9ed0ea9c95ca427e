/*
 * Places elements in a grid of equal cells, filled row by row, or column by column when the
 * orientation is "columns". Both passes start with computeTileSize, which leaves the cell size in
 * m_tileWidth and m_tileHeight. measure then derives a grid from the requested counts or the
 * number of elements, while updateDisplayList derives one from the actual room and stores it in
 * m_columnCount and m_rowCount. placeInCell reads those four members, so they must be set before
 * it runs. Under a virtual layout only the cells that meet the visible window are filled.
 */
#include "tk/layouts/TileLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/IVisualElement.h"
#include "tk/core/Setter.h"
#include "tk/core/UIComponent.h"

namespace tk {

RT_DEFINE_CLASS(TileLayout, "tk.layouts::TileLayout", b)
{
    b.base<LayoutBase>()
        .property("horizontalGap", &TileLayout::horizontalGap, &TileLayout::setHorizontalGap)
        .property("verticalGap", &TileLayout::verticalGap, &TileLayout::setVerticalGap)
        .property("columnWidth", &TileLayout::columnWidth, &TileLayout::setColumnWidth)
        .property("rowHeight", &TileLayout::rowHeight, &TileLayout::setRowHeight)
        .property("requestedColumnCount", &TileLayout::requestedColumnCount, &TileLayout::setRequestedColumnCount)
        .property("requestedRowCount", &TileLayout::requestedRowCount, &TileLayout::setRequestedRowCount)
        .property("orientation", &TileLayout::orientation, &TileLayout::setOrientation)
        .property("horizontalAlign", &TileLayout::horizontalAlign, &TileLayout::setHorizontalAlign)
        .property("verticalAlign", &TileLayout::verticalAlign, &TileLayout::setVerticalAlign)
        .property("paddingLeft", &TileLayout::paddingLeft, &TileLayout::setPaddingLeft)
        .property("paddingRight", &TileLayout::paddingRight, &TileLayout::setPaddingRight)
        .property("paddingTop", &TileLayout::paddingTop, &TileLayout::setPaddingTop)
        .property("paddingBottom", &TileLayout::paddingBottom, &TileLayout::setPaddingBottom)
        .property("columnCount", &TileLayout::columnCount)
        .property("rowCount", &TileLayout::rowCount);
}

TileLayout::TileLayout() = default;

// The setters made here invalidate only when assign returns true, so a call for which it returns
// false asks for no new layout pass.
#define TK_TILE_SETTER(Setter, Type, member)                                                                           \
    void TileLayout::Setter(Type value)                                                                                \
    {                                                                                                                  \
        if (assign(member, value))                                                                                     \
            invalidateTargetSizeAndDisplayList();                                                                      \
    }

TK_TILE_SETTER(setHorizontalGap, double, m_horizontalGap)
TK_TILE_SETTER(setVerticalGap, double, m_verticalGap)
TK_TILE_SETTER(setColumnWidth, double, m_columnWidth)
TK_TILE_SETTER(setRowHeight, double, m_rowHeight)
TK_TILE_SETTER(setRequestedColumnCount, int, m_requestedColumnCount)
TK_TILE_SETTER(setRequestedRowCount, int, m_requestedRowCount)
TK_TILE_SETTER(setOrientation, const QString&, m_orientation)
TK_TILE_SETTER(setHorizontalAlign, const QString&, m_horizontalAlign)
TK_TILE_SETTER(setVerticalAlign, const QString&, m_verticalAlign)
TK_TILE_SETTER(setPaddingLeft, double, m_paddingLeft)
TK_TILE_SETTER(setPaddingRight, double, m_paddingRight)
TK_TILE_SETTER(setPaddingTop, double, m_paddingTop)
TK_TILE_SETTER(setPaddingBottom, double, m_paddingBottom)

#undef TK_TILE_SETTER

namespace {
// NaN, zero and negative values all count as not set, which makes computeTileSize derive that side
// from the elements.
bool given(double v)
{
    return !std::isnan(v) && v > 0;
}
} // namespace

// Each side is settled on its own: a given size is used as it is, otherwise the largest preferred
// size is rounded up. With a column width of 80, no row height and elements 24 and 30.2 high, the
// cell is 80 by 31.
void TileLayout::computeTileSize()
{
    double w = 0;
    double h = 0;
    if (!given(m_columnWidth) || !given(m_rowHeight)) {
        QSizeF typical(NaN, NaN);
        // In a virtual pass the typical element's size replaces the scan over the elements. If
        // either of its sides is NaN, the scan runs after all.
        if (virtualActive())
            typical = target()->typicalElementSize();
        if (!std::isnan(typical.width()) && !std::isnan(typical.height())) {
            w = typical.width();
            h = typical.height();
        } else {
            for (int i = 0; i < elementCount(); ++i) {
                const ILayoutElement* e = elementAt(i);
                if (!inLayout(e))
                    continue;
                w = std::max(w, e->getPreferredBoundsWidth());
                h = std::max(h, e->getPreferredBoundsHeight());
            }
        }
        // Nothing to go by in a virtual pass: a size that keeps it from making every element.
        if (virtualActive() && w <= 0)
            w = UIComponent::DEFAULT_MEASURED_MIN_WIDTH;
        if (virtualActive() && h <= 0)
            h = UIComponent::DEFAULT_MEASURED_MIN_HEIGHT;
    }
    m_tileWidth = given(m_columnWidth) ? m_columnWidth : std::ceil(w);
    m_tileHeight = given(m_rowHeight) ? m_rowHeight : std::ceil(h);
}

bool TileLayout::virtualActive() const
{
    return useVirtualLayout() && target();
}

// The count must match the indices handed to placeInCell: without a virtual layout elements out of
// layout take no cell, with one every element index has its own cell.
int TileLayout::countElements() const
{
    // Under a virtual layout every element takes part: most are not made.
    if (virtualActive())
        return target()->numElements();
    int count = 0;
    for (int i = 0; i < elementCount(); ++i)
        if (inLayout(elementAt(i)))
            ++count;
    return count;
}

void TileLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    computeTileSize();
    const int count = countElements();
    int columns;
    int rows;
    // The side that is filled first is settled first, near the square root of the count, and the
    // other follows by rounding up. Seven elements give 3 columns and (7 + 2) / 3 = 3 rows; with 2
    // columns requested they give 8 / 2 = 4 rows.
    if (m_orientation == QStringLiteral("columns")) {
        rows = m_requestedRowCount > 0 ? m_requestedRowCount : std::max(1, int(std::ceil(std::sqrt(double(count)))));
        columns =
            m_requestedColumnCount > 0 ? m_requestedColumnCount : std::max(1, (count + rows - 1) / std::max(1, rows));
    } else {
        columns =
            m_requestedColumnCount > 0 ? m_requestedColumnCount : std::max(1, int(std::ceil(std::sqrt(double(count)))));
        rows = m_requestedRowCount > 0 ? m_requestedRowCount : std::max(1, (count + columns - 1) / columns);
    }
    // Without this the lower bound of 1 above would make an empty group measure one cell. If
    // either count is requested, an empty group still measures that many cells.
    if (count == 0 && m_requestedColumnCount <= 0 && m_requestedRowCount <= 0)
        columns = rows = 0;
    const double padX = m_paddingLeft + m_paddingRight;
    const double padY = m_paddingTop + m_paddingBottom;
    // Gaps lie only between tiles: three tiles of 50 with a gap of 6 take 162.
    const auto extent = [](int n, double tile, double gap) { return n > 0 ? n * tile + (n - 1) * gap : 0.0; };
    group->setMeasuredWidth(std::ceil(extent(columns, m_tileWidth, m_horizontalGap) + padX));
    group->setMeasuredHeight(std::ceil(extent(rows, m_tileHeight, m_verticalGap) + padY));
    // A tile grid can always fall back to one column (or row).
    group->setMeasuredMinWidth(std::ceil((count > 0 ? m_tileWidth : 0) + padX));
    group->setMeasuredMinHeight(std::ceil((count > 0 ? m_tileHeight : 0) + padY));
}

// The index counts cells in fill order. With 3 columns, index 5 falls in row 1, column 2; in the
// "columns" orientation with 3 rows it falls in row 2, column 1. The count used as divisor must
// not be zero, which updateDisplayList ensures by keeping it at 1 or more.
void TileLayout::placeInCell(ILayoutElement& e, int index) const
{
    const bool byColumns = m_orientation == QStringLiteral("columns");
    const int row = byColumns ? index % m_rowCount : index / m_columnCount;
    const int column = byColumns ? index / m_rowCount : index % m_columnCount;
    const double cellX = m_paddingLeft + column * (m_tileWidth + m_horizontalGap);
    const double cellY = m_paddingTop + row * (m_tileHeight + m_verticalGap);

    // "justify" wins over a percentage, and a percentage over the preferred size. Percentages are
    // of the tile and stop at 100, so 50 in a tile of 90 gives 45. The upper limit is raised to
    // min where max is smaller, because std::clamp needs ordered bounds. A preferred size is only
    // cut to the tile.
    const auto sizeIn = [](const QString& align, double percent, double tile, double preferred, double min,
                           double max) {
        if (align == QStringLiteral("justify"))
            return std::clamp(tile, min, std::max(min, max));
        if (!std::isnan(percent))
            return std::clamp(std::round(tile * std::min(percent, 100.0) / 100), min, std::max(min, max));
        return std::min(preferred, tile);
    };
    const double w = sizeIn(m_horizontalAlign, e.percentWidth(), m_tileWidth, e.getPreferredBoundsWidth(),
                            e.getMinBoundsWidth(), e.getMaxBoundsWidth());
    const double h = sizeIn(m_verticalAlign, e.percentHeight(), m_tileHeight, e.getPreferredBoundsHeight(),
                            e.getMinBoundsHeight(), e.getMaxBoundsHeight());
    e.setLayoutBoundsSize(w, h);
    // Alignment works from the size the element reports after being sized, which need not be the
    // one asked for.
    const double aw = e.getLayoutBoundsWidth();
    const double ah = e.getLayoutBoundsHeight();
    double x = cellX;
    // The centering offset is rounded to a whole number; "left" and "justify" add no offset, so
    // the element starts at the cell's edge.
    if (m_horizontalAlign == QStringLiteral("center"))
        x += std::round((m_tileWidth - aw) / 2);
    else if (m_horizontalAlign == QStringLiteral("right"))
        x += m_tileWidth - aw;
    double y = cellY;
    if (m_verticalAlign == QStringLiteral("middle"))
        y += std::round((m_tileHeight - ah) / 2);
    else if (m_verticalAlign == QStringLiteral("bottom"))
        y += m_tileHeight - ah;
    e.setLayoutBoundsPosition(x, y);
}

void TileLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    computeTileSize();
    const int count = countElements();
    const bool byColumns = m_orientation == QStringLiteral("columns");
    const double roomX = width - m_paddingLeft - m_paddingRight;
    const double roomY = height - m_paddingTop - m_paddingBottom;
    if (byColumns) {
        // The room is widened by one gap because the last tile needs none after it: for a room of
        // 200, tiles of 60 and a gap of 6, 206 / 66 gives 3. If tile and gap add up to nothing,
        // the division is avoided and all elements go in one column.
        const int fit = m_tileHeight + m_verticalGap > 0
                            ? int(std::floor((roomY + m_verticalGap) / (m_tileHeight + m_verticalGap)))
                            : count;
        m_rowCount = std::max(1, m_requestedRowCount > 0 ? m_requestedRowCount : fit);
        m_columnCount = count > 0 ? (count + m_rowCount - 1) / m_rowCount : 0;
    } else {
        const int fit = m_tileWidth + m_horizontalGap > 0
                            ? int(std::floor((roomX + m_horizontalGap) / (m_tileWidth + m_horizontalGap)))
                            : count;
        // At least one column remains even when the room is narrower than a tile, which also keeps
        // the divisions by this count valid.
        m_columnCount = std::max(1, m_requestedColumnCount > 0 ? m_requestedColumnCount : fit);
        m_rowCount = count > 0 ? (count + m_columnCount - 1) / m_columnCount : 0;
    }

    if (virtualActive()) {
        placeCellsInView(*group, count, width, height);
    } else {
        // The index advances only for elements in layout, so the others leave no hole in the grid.
        int index = 0;
        for (int i = 0; i < elementCount(); ++i)
            if (ILayoutElement* e = elementAt(i); inLayout(e))
                placeInCell(*e, index++);
    }
    const auto extent = [](int n, double tile, double gap) { return n > 0 ? n * tile + (n - 1) * gap : 0.0; };
    // The content size comes from the counts, not from the placed elements, so it also covers
    // cells that a virtual pass leaves out.
    group->setContentSize(
        std::ceil(extent(m_columnCount, m_tileWidth, m_horizontalGap) + m_paddingLeft + m_paddingRight),
        std::ceil(extent(m_rowCount, m_tileHeight, m_verticalGap) + m_paddingTop + m_paddingBottom));
}

void TileLayout::placeCellsInView(Group& group, int count, double width, double height)
{
    // The cells from the first to the last that the window at the scroll positions meets.
    const auto span = [](double viewStart, double viewSize, double padding, double tile, double gap, int cells) {
        const double pitch = tile + gap;
        // With no cells the last index is -1 and the loops below do not run; with a pitch of zero
        // or less the whole range is taken instead of dividing by it.
        if (cells <= 0 || pitch <= 0)
            return std::pair{0, cells - 1};
        // With a pitch of 66, no padding and a window from 100 to 300, first is 1 and last is 5 -
        // 1 = 4. The clamp keeps both on existing cells when the window lies beyond the grid.
        const int first = int(std::floor((viewStart - padding) / pitch));
        const int last = int(std::ceil((viewStart + viewSize - padding) / pitch)) - 1;
        return std::pair{std::clamp(first, 0, cells - 1), std::clamp(last, 0, cells - 1)};
    };
    const auto [firstColumn, lastColumn] =
        span(horizontalScrollPosition(), width, m_paddingLeft, m_tileWidth, m_horizontalGap, m_columnCount);
    const auto [firstRow, lastRow] =
        span(verticalScrollPosition(), height, m_paddingTop, m_tileHeight, m_verticalGap, m_rowCount);
    const bool byColumns = m_orientation == QStringLiteral("columns");
    // The getVirtualElementAt calls must stay between startVirtualLayout and endVirtualLayout, so
    // the loops skip cells with continue and never return early.
    group.startVirtualLayout();
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // This is the reverse of the row and column arithmetic in placeInCell; the two must
            // change together.
            const int index = byColumns ? column * m_rowCount + row : row * m_columnCount + column;
            // The last row or column may be partly filled: with 7 elements in 3 columns, row 2 has
            // cells for indices 7 and 8, which have no element.
            if (index >= count)
                continue;
            const IVisualElementPtr element = group.getVirtualElementAt(index);
            if (ILayoutElement* e = element.get(); inLayout(e))
                placeInCell(*e, index);
        }
    group.endVirtualLayout();
}

} // namespace tk
