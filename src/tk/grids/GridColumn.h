#pragma once

#include "rt/events/EventDispatcher.h"

#include <cmath>
#include <memory>

namespace tk {

class Grid;

// One column of a data grid: the item field it shows (`dataField`), its
// header (`headerText`, the data field while unset), whether it shows
// (`visible`), its sort direction (`sortDescending`) and its `width` (NaN:
// a share of what the fixed columns leave). The grid it belongs to (held
// weakly) sets `columnIndex` and hears of every change.
class GridColumn : public rt::EventDispatcher {
    RT_OBJECT
public:
    GridColumn();
    explicit GridColumn(const QString& dataField, const QString& headerText = {});
    ~GridColumn() override;

    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field);
    QString headerText() const;
    void setHeaderText(const QString& text);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool sortDescending() const { return m_sortDescending; }
    void setSortDescending(bool descending);
    double width() const { return m_width; }
    void setWidth(double width);

    int columnIndex() const { return m_columnIndex; }
    std::shared_ptr<Grid> grid() const { return m_grid.lock(); }
    // Called by the grid that takes the column in.
    void setGrid(const std::shared_ptr<Grid>& grid, int columnIndex);

    // The text a cell of this column shows for an item: its data field, else the item itself.
    QString itemToLabel(const rt::Value& item) const;

private:
    void changed();

    QString m_dataField;
    QString m_headerText;
    bool m_hasHeaderText = false;
    bool m_visible = true;
    bool m_sortDescending = false;
    double m_width = std::nan("");
    int m_columnIndex = -1;
    std::weak_ptr<Grid> m_grid;
};

using GridColumnPtr = std::shared_ptr<GridColumn>;

} // namespace tk
