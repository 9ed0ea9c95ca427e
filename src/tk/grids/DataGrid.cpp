/*
 * Holds the columns, the items and the one selected row of a table and passes them to the skin's
 * parts, which may come and go. Setters store the value first and hand it to the grid part if
 * there is one; partAdded replays the stored state into a grid that arrives later. Selection
 * changes from code, taps and list edits all meet in commitSelection, which checks the index,
 * updates the grid and sends the events. The grid calls back too: taps arrive through
 * selectByUser, while column changes and finished layouts are passed on to the header group.
 */
#include "tk/grids/DataGrid.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/lists/Scroller.h"

namespace tk {

RT_DEFINE_CLASS(DataGrid, "tk.grids::DataGrid", b)
{
    b.base<SkinnableComponent>()
        .property("columns", &DataGrid::columns, &DataGrid::setColumns)
        .property("dataProvider", &DataGrid::dataProvider, &DataGrid::setDataProvider)
        .property("selectedIndex", &DataGrid::selectedIndex, &DataGrid::setSelectedIndex)
        .property("selectedItem", &DataGrid::selectedItem, &DataGrid::setSelectedItem)
        .property("columnCount", &DataGrid::columnCount);
}

namespace {
// Factory parts handed to the grid, and the grid's setter for each.
const std::pair<const char*, void (Grid::*)(const rt::Value&)> gridFactories[] = {
    {"alternatingRowColorsBackground", &Grid::setRowBackground},
    {"rowSeparator", &Grid::setRowSeparator},
    {"columnSeparator", &Grid::setColumnSeparator},
    {"hoverIndicator", &Grid::setHoverIndicator},
    {"selectionIndicator", &Grid::setSelectionIndicator},
    {"caretIndicator", &Grid::setCaretIndicator},
};
// These parts have no setter on the grid. applyFactories reads the two header names for the header
// group; the others are only stored in m_factories, where factoryPart finds them.
const char* const keptFactories[] = {"dropIndicator",       "editorIndicator", "lockedColumnsSeparator",
                                     "lockedRowsSeparator", "headerRenderer",  "headerColumnSeparator"};
} // namespace

DataGrid::DataGrid()
{
    declareSkinPart(QStringLiteral("grid"));
    declareSkinPart(QStringLiteral("columnHeaderGroup"));
    declareSkinPart(QStringLiteral("scroller"));
    // partAdded and partRemoved treat any name other than the three above as a factory, so a new
    // visual part needs its own branch in both.
    for (const auto& [name, setter] : gridFactories)
        declareSkinPart(QString::fromLatin1(name));
    for (const char* name : keptFactories)
        declareSkinPart(QString::fromLatin1(name));
}

DataGrid::~DataGrid() = default;

GridPtr DataGrid::grid() const
{
    return partAs<Grid>(QStringLiteral("grid"));
}

GridColumnHeaderGroupPtr DataGrid::columnHeaderGroup() const
{
    return partAs<GridColumnHeaderGroup>(QStringLiteral("columnHeaderGroup"));
}

std::shared_ptr<Scroller> DataGrid::scroller() const
{
    return partAs<Scroller>(QStringLiteral("scroller"));
}

int DataGrid::columnCount() const
{
    return m_columns ? m_columns->length() : 0;
}

void DataGrid::setColumns(const rt::IListPtr& columns)
{
    if (m_columns == columns)
        return;
    m_columns = columns;
    if (const auto g = grid())
        g->setColumns(columns);
    // With a grid part, its setColumns has already led here through Grid::columnsChanged; this
    // call covers a header group without a grid.
    gridColumnsChanged();
}

void DataGrid::setDataProvider(const rt::IListPtr& list)
{
    if (m_dataProvider == list)
        return;
    // The listener is built anew on each call, so removal counts on one made from the same object
    // and method matching the one added earlier.
    const rt::Listener listener(this, &DataGrid::collectionChanged);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = list;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    if (const auto g = grid())
        g->setDataProvider(list);
    // New items: the selection starts over.
    commitSelection(-1, false);
}

void DataGrid::setSelectedIndex(int index)
{
    commitSelection(index, false);
}

rt::Value DataGrid::selectedItem() const
{
    // The index can lie past the end for a moment, when the list has shrunk and collectionChanged
    // has not run yet.
    if (!m_dataProvider || m_selectedIndex < 0 || m_selectedIndex >= m_dataProvider->length())
        return {};
    return m_dataProvider->getItemAt(m_selectedIndex);
}

void DataGrid::setSelectedItem(const rt::Value& item)
{
    commitSelection(m_dataProvider && !item.isNullish() ? m_dataProvider->getItemIndex(item) : -1, false);
}

void DataGrid::selectByUser(int rowIndex)
{
    commitSelection(rowIndex, true);
}

// Each change of the selection goes through here. An index outside the list becomes -1, so with 5
// rows both 5 and -3 clear the selection. An unchanged index returns early, so tapping the
// selected row again sends no event.
void DataGrid::commitSelection(int index, bool byUser)
{
    const int count = m_dataProvider ? m_dataProvider->length() : 0;
    if (index < -1 || index >= count)
        index = -1;
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    // selectedItem() reads m_selectedIndex, so this must follow the assignment. collectionChanged
    // later searches for this stored item, when the index may already point at another row.
    m_selectedItem = selectedItem();
    if (const auto g = grid()) {
        g->setSelectedIndex(index);
        g->setCaretIndex(index);
    }
    // Both events go out after the state and the grid are up to date, so a handler that reads the
    // selection gets the new one.
    if (byUser && hasEventListener(SELECTION_CHANGE))
        dispatchEvent(rt::make<rt::Event>(SELECTION_CHANGE));
    if (hasEventListener(ComponentEvent::VALUE_COMMIT))
        dispatchEvent(rt::make<ComponentEvent>(ComponentEvent::VALUE_COMMIT));
}

void DataGrid::collectionChanged(const rt::EventPtr& event)
{
    (void)event;
    // If a row is inserted above selected row 2, the item is found again at 3 and the index
    // follows, with a valueCommit but no selectionChange. An index of 0 or more implies a list, so
    // m_dataProvider is used unchecked below.
    if (m_selectedIndex < 0)
        return;
    // The selected item keeps its selection while it stays in the list.
    commitSelection(m_dataProvider->getItemIndex(m_selectedItem), false);
}

void DataGrid::gridColumnsChanged()
{
    if (const auto headers = columnHeaderGroup())
        headers->columnsChanged();
}

void DataGrid::gridLaidOut()
{
    if (const auto headers = columnHeaderGroup())
        headers->invalidateDisplayList();
}

void DataGrid::commitProperties()
{
    SkinnableComponent::commitProperties();
    if (const auto g = grid())
        g->setDoubleClickEnabled(doubleClickEnabled());
}

// Pushes the stored factories again after a part change, so the skin may add its parts in any
// order. Repeating costs the grid little, since its setters ignore an unchanged factory. A name
// with no part yields an undefined value, which takes those pieces off the grid.
void DataGrid::applyFactories()
{
    const auto g = grid();
    if (g)
        for (const auto& [name, setter] : gridFactories)
            ((*g).*setter)(m_factories.value(QString::fromLatin1(name)));
    if (const auto headers = columnHeaderGroup()) {
        const rt::Value renderer = m_factories.value(QStringLiteral("headerRenderer"));
        // An unset renderer is not passed on, so the header group keeps the one it has; the
        // separator is passed even when unset.
        if (!renderer.isNullish())
            headers->setHeaderRenderer(renderer);
        headers->setColumnSeparator(m_factories.value(QStringLiteral("headerColumnSeparator")));
    }
}

void DataGrid::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    const auto self = std::static_pointer_cast<DataGrid>(shared_from_this());
    if (partName == QStringLiteral("grid")) {
        const auto g = std::static_pointer_cast<Grid>(instance);
        // The owner comes first, so that the column change on the next line can reach the header
        // group through gridColumnsChanged.
        g->setDataGrid(self);
        g->setColumns(m_columns);
        g->setDataProvider(m_dataProvider);
        g->setSelectedIndex(m_selectedIndex);
        g->setCaretIndex(m_selectedIndex);
        g->setDoubleClickEnabled(doubleClickEnabled());
        applyFactories();
    } else if (partName == QStringLiteral("columnHeaderGroup")) {
        std::static_pointer_cast<GridColumnHeaderGroup>(instance)->setDataGrid(self);
        applyFactories();
    } else if (partName != QStringLiteral("scroller")) {
        m_factories.insert(partName, rt::Value(instance));
        applyFactories();
    }
}

void DataGrid::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    if (partName == QStringLiteral("grid")) {
        const auto g = std::static_pointer_cast<Grid>(instance);
        // The owner is cleared first, so that emptying the columns does not call back into this
        // data grid.
        g->setDataGrid(nullptr);
        g->setColumns(nullptr);
        g->setDataProvider(nullptr);
    } else if (partName == QStringLiteral("columnHeaderGroup")) {
        std::static_pointer_cast<GridColumnHeaderGroup>(instance)->setDataGrid(nullptr);
    } else if (partName != QStringLiteral("scroller")) {
        m_factories.remove(partName);
        applyFactories();
    }
    SkinnableComponent::partRemoved(partName, instance);
}

} // namespace tk
