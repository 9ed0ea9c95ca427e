#pragma once

#include "tk/containers/Group.h"

#include <memory>
#include <vector>

namespace tk {

class DataGrid;

// The row of column headers above a data grid's rows: one header renderer
// (made by `headerRenderer`, a GridItemRenderer unless set) per visible
// column, placed over its column, and `columnSeparator` pieces between them.
// It shows the sort indicators of the columns in
// `visibleSortIndicatorIndices` (in that order of priority) and, while
// `highlightSelectedColumn`, marks `selectedColumnIndex`. Every header is
// prepared again after each change.
class GridColumnHeaderGroup : public Group {
    RT_OBJECT
public:
    GridColumnHeaderGroup();
    ~GridColumnHeaderGroup() override;

    std::shared_ptr<DataGrid> dataGrid() const { return m_dataGrid.lock(); }
    void setDataGrid(const std::shared_ptr<DataGrid>& dataGrid);

    const rt::Value& headerRenderer() const { return m_headerRenderer; }
    void setHeaderRenderer(const rt::Value& factory);
    const rt::Value& columnSeparator() const { return m_columnSeparator; }
    void setColumnSeparator(const rt::Value& factory);

    const std::vector<int>& visibleSortIndicatorIndices() const { return m_sortIndices; }
    void setVisibleSortIndicatorIndices(const std::vector<int>& indices);
    bool isSortIndicatorVisible(int columnIndex) const;
    int selectedColumnIndex() const { return m_selectedColumnIndex; }
    void setSelectedColumnIndex(int index);
    bool highlightSelectedColumn() const { return m_highlightSelectedColumn; }
    void setHighlightSelectedColumn(bool highlight);

    // The header renderer of the column at an index (null for a hidden column or before layout).
    UIComponentPtr getHeaderRendererAt(int columnIndex) const;

    // The columns changed: the headers are laid out anew.
    void columnsChanged();

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void clearHeaders();

    std::weak_ptr<DataGrid> m_dataGrid;
    rt::Value m_headerRenderer;
    rt::Value m_columnSeparator;
    std::vector<int> m_sortIndices;
    int m_selectedColumnIndex = -1;
    bool m_highlightSelectedColumn = false;
    // Per column index (null for hidden columns).
    std::vector<UIComponentPtr> m_renderers;
    std::vector<UIComponentPtr> m_separators;
};

using GridColumnHeaderGroupPtr = std::shared_ptr<GridColumnHeaderGroup>;

} // namespace tk
