#pragma once

#include "rt/collections/IList.h"
#include "tk/containers/Group.h"

#include <map>
#include <memory>
#include <vector>

namespace tk {

class DataGrid;
class GridColumn;
class GridView;
class MouseEvent;

// The rows and cells of a data grid, a scroller's viewport. Its columns
// (`columns`, a list of GridColumn) and items (`dataProvider`) come from the
// data grid; every row is `rowHeight` high, and the visible columns share
// the width the columns with a width of their own leave.
//
// What it draws is made by factories (a class, a class name, a class
// factory or a factory function): `itemRenderer` for cells (GridItemRenderer
// unless set), and for the rows in view `rowBackground`, `rowSeparator`,
// `hoverIndicator`, `selectionIndicator` and `caretIndicator`, and
// `columnSeparator` between visible columns; none of them is drawn while its
// factory is unset. The pieces live in the grid's view (`gridView`, a
// factory of a GridView, five layers), only for the rows in view, and go
// back to a pool when they leave it. Before each use a piece that is an
// IGridVisualElement is prepared with the grid and its row and column.
//
// A tap on a row asks the data grid to select it; a double click (while
// doubleClickEnabled) reaches the data grid as the grid's "doubleClick".
class Grid : public Group {
    RT_OBJECT
public:
    static constexpr double DEFAULT_ROW_HEIGHT = 40;

    Grid();
    ~Grid() override;

    const rt::IListPtr& columns() const { return m_columns; }
    void setColumns(const rt::IListPtr& columns);
    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);

    // The data grid this grid belongs to (weak; null outside one).
    std::shared_ptr<DataGrid> dataGrid() const { return m_dataGrid.lock(); }
    void setDataGrid(const std::shared_ptr<DataGrid>& dataGrid);

    // --- Factories
    const rt::Value& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(const rt::Value& factory);
    const rt::Value& rowBackground() const { return m_factories[RowBackground]; }
    void setRowBackground(const rt::Value& factory) { setFactory(RowBackground, factory); }
    const rt::Value& rowSeparator() const { return m_factories[RowSeparator]; }
    void setRowSeparator(const rt::Value& factory) { setFactory(RowSeparator, factory); }
    const rt::Value& columnSeparator() const { return m_factories[ColumnSeparator]; }
    void setColumnSeparator(const rt::Value& factory) { setFactory(ColumnSeparator, factory); }
    const rt::Value& hoverIndicator() const { return m_factories[HoverIndicator]; }
    void setHoverIndicator(const rt::Value& factory) { setFactory(HoverIndicator, factory); }
    const rt::Value& selectionIndicator() const { return m_factories[SelectionIndicator]; }
    void setSelectionIndicator(const rt::Value& factory) { setFactory(SelectionIndicator, factory); }
    const rt::Value& caretIndicator() const { return m_factories[CaretIndicator]; }
    void setCaretIndicator(const rt::Value& factory) { setFactory(CaretIndicator, factory); }
    const rt::Value& gridView() const { return m_gridViewFactory; }
    void setGridView(const rt::Value& factory);
    // The view in use (made at the first layout).
    const std::shared_ptr<GridView>& view() const { return m_view; }

    // --- Rows marked
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    int caretIndex() const { return m_caretIndex; }
    void setCaretIndex(int index);
    int hoverRowIndex() const { return m_hoverRowIndex; }
    void setHoverRowIndex(int index);

    // --- Geometry
    int rowCount() const;
    // The columns in order, and those that show.
    std::vector<std::shared_ptr<GridColumn>> columnList() const;
    // The left edge and the width of the column at an index (0 width when hidden).
    double columnX(int columnIndex) const;
    double columnWidth(int columnIndex) const;
    // The row under a point of the grid's content, or -1.
    int rowAt(double y) const;
    // The renderer showing a cell, or null (out of view).
    UIComponentPtr rendererAt(int rowIndex, int columnIndex) const;

    // A column changed: the grid lays its cells out again.
    void columnsChanged();

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    enum Kind {
        RowBackground,
        RowSeparator,
        ColumnSeparator,
        HoverIndicator,
        SelectionIndicator,
        CaretIndicator,
        Renderer,
        KindCount
    };
    struct Used {
        Kind kind;
        UIComponentPtr piece;
        int row;
        int column;
    };

    void setFactory(Kind kind, const rt::Value& factory);
    const rt::Value& factoryOf(Kind kind) const;
    void dropPieces(Kind kind);
    // A piece of a kind, from the pool or new; null when its factory makes nothing.
    UIComponentPtr acquire(Kind kind, bool& recycled);
    void place(Kind kind, int row, int column, double x, double y, double w, double h);
    void listChanged(const rt::EventPtr& event);
    void clickHandler(const std::shared_ptr<MouseEvent>& event);
    void mouseMoveHandler(const std::shared_ptr<MouseEvent>& event);
    void rollOutHandler(const std::shared_ptr<MouseEvent>& event);
    void computeColumnWidths(double width) const;

    rt::IListPtr m_columns;
    rt::IListPtr m_dataProvider;
    double m_rowHeight = DEFAULT_ROW_HEIGHT;
    std::weak_ptr<DataGrid> m_dataGrid;
    rt::Value m_itemRenderer;
    rt::Value m_factories[KindCount];
    rt::Value m_gridViewFactory;
    std::shared_ptr<GridView> m_view;
    std::vector<UIComponentPtr> m_pools[KindCount];
    std::vector<Used> m_used;
    int m_selectedIndex = -1;
    int m_caretIndex = -1;
    int m_hoverRowIndex = -1;
    mutable std::vector<double> m_columnX;
    mutable std::vector<double> m_columnW;
    mutable double m_widthsFor = -1;
};

using GridPtr = std::shared_ptr<Grid>;

} // namespace tk
