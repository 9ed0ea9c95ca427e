#pragma once

#include "rt/collections/IList.h"
#include "tk/skins/SkinnableComponent.h"

#include <QHash>

namespace tk {

class Grid;
class GridColumnHeaderGroup;
class Scroller;

// A table: a row per item of `dataProvider`, a column per GridColumn of
// `columns`, a header over each visible column. The skin's parts: "grid"
// (the rows), "columnHeaderGroup" (the headers) and "scroller" (scrolls the
// grid), and factory parts the grid and header group draw with
// ("alternatingRowColorsBackground", "rowSeparator", "columnSeparator",
// "hoverIndicator", "selectionIndicator", "caretIndicator", "headerRenderer",
// "headerColumnSeparator"; "dropIndicator", "editorIndicator",
// "lockedColumnsSeparator" and "lockedRowsSeparator" are kept for skins
// that name them, and drawn by nothing here).
//
// Selection is one row: `selectedIndex` (-1 for none) and `selectedItem`.
// Writing it from code announces "valueCommit"; a tap on a row selects it
// and announces "selectionChange" (an rt::Event), then "valueCommit".
// With doubleClickEnabled (read at each commit) a double click on a row
// reaches the data grid as a bubbling "doubleClick".
class DataGrid : public SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString SELECTION_CHANGE = QStringLiteral("selectionChange");

    DataGrid();
    ~DataGrid() override;

    const rt::IListPtr& columns() const { return m_columns; }
    void setColumns(const rt::IListPtr& columns);
    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    rt::Value selectedItem() const;
    void setSelectedItem(const rt::Value& item);

    std::shared_ptr<Grid> grid() const;
    std::shared_ptr<GridColumnHeaderGroup> columnHeaderGroup() const;
    std::shared_ptr<Scroller> scroller() const;
    // The number of columns, hidden ones included.
    int columnCount() const;
    // A factory part the skin gave (undefined while it gave none).
    rt::Value factoryPart(const QString& name) const { return m_factories.value(name); }

    // --- Called by the grid
    void selectByUser(int rowIndex);
    void gridColumnsChanged();
    void gridLaidOut();

protected:
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void applyFactories();
    void commitSelection(int index, bool byUser);
    void collectionChanged(const rt::EventPtr& event);

    rt::IListPtr m_columns;
    rt::IListPtr m_dataProvider;
    int m_selectedIndex = -1;
    rt::Value m_selectedItem;
    QHash<QString, rt::Value> m_factories;
};

using DataGridPtr = std::shared_ptr<DataGrid>;

} // namespace tk
