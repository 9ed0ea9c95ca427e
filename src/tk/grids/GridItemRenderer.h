#pragma once

#include "tk/containers/Group.h"

#include <memory>

namespace tk {

class Grid;
class GridColumn;
class Label;

// A cell of a grid (and, in a header, a column's header): it shows the text
// the grid gives it (`label`) in its label display and knows its column,
// its row (-1 in a header), its item and whether its row is selected or
// hovered. The grid sets these and then calls prepare() before every use,
// telling whether the renderer showed another cell before; subclasses
// prepare their look there. The column is held weakly (the grid owns it).
class GridItemRenderer : public Group {
    RT_OBJECT
public:
    GridItemRenderer();
    ~GridItemRenderer() override;

    std::shared_ptr<GridColumn> column() const { return m_column.lock(); }
    void setColumn(const std::shared_ptr<GridColumn>& column);
    int columnIndex() const;
    int rowIndex() const { return m_rowIndex; }
    void setRowIndex(int index) { m_rowIndex = index; }
    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data) { m_data = data; }
    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }

    // The grid of the renderer's column (null when the column or its grid is gone).
    std::shared_ptr<Grid> grid() const;

    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }

    // Readies the renderer for the cell just set.
    virtual void prepare(bool hasBeenRecycled);

protected:
    void createChildren() override;

private:
    std::weak_ptr<GridColumn> m_column;
    int m_rowIndex = -1;
    rt::Value m_data;
    QString m_label;
    bool m_selected = false;
    bool m_hovered = false;
    std::shared_ptr<Label> m_labelDisplay;
};

using GridItemRendererPtr = std::shared_ptr<GridItemRenderer>;

} // namespace tk
