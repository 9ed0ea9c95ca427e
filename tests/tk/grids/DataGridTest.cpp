/*
 * Drives a data grid on a stage the way a user and a program would, and checks its cells, headers,
 * selection, scrolling and row markers. The fixture builds columns and plain items, puts the grid
 * on the stage and logs its selection and double-click events. Layout is deferred, so a test that
 * changes the grid has to validate before it reads renderers, widths or positions. Taps go in as
 * stage mouse events at a point computed from the row, and a test clock controls the time between
 * them.
 */
#include "tk/grids/DataGrid.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/grids/GridItemRenderer.h"
#include "tk/grids/GridView.h"
#include "tk/grids/IGridVisualElement.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A row background that records the row and column it was last prepared for.
class RecordingBackground : public Rect, public IGridVisualElement {
    RT_OBJECT
public:
    void prepareGridVisualElement(Grid& grid, int rowIndex, int columnIndex) override
    {
        // Notes whether the grid already knew its data grid when it prepared this piece, which a
        // background relying on it would need.
        prepared = grid.dataGrid() != nullptr;
        row = rowIndex;
        column = columnIndex;
    }
    bool prepared = false;
    // Starts at -2 because -1 is itself a value the grid passes: row backgrounds get column -1. A
    // piece that was never prepared can thus be told from one prepared for a whole row.
    int row = -2;
    int column = -2;
};

RT_DEFINE_CLASS(RecordingBackground, "tk.grids.test::RecordingBackground", b)
{
    // The interface has to be registered here as well as inherited in C++, so that the runtime
    // class knows about it. The grid is given only this class and makes the pieces from it.
    b.base<Rect>().implements<IGridVisualElement>();
}

// A 300 x 240 grid at the stage's origin: three columns, rows 40 high.
class DataGridTest : public ::testing::Test {
protected:
    // Comes first among the members, so it is in place before the stage and the grid are made and
    // goes away after them.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    DataGridPtr grid = rt::make<DataGrid>();
    rt::ArrayListPtr columns = rt::make<rt::ArrayList>();
    QStringList log;

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        // The third column has an empty header text. The check below then skips setHeaderText, and
        // the header is expected to fall back to the field name "city".
        for (const auto& [field, header] : {std::pair{"name", "名称"}, {"plays", "播放"}, {"city", ""}}) {
            auto column = rt::make<GridColumn>(QString::fromUtf8(field));
            if (*header)
                column->setHeaderText(QString::fromUtf8(header));
            columns->addItem(rt::Value(std::static_pointer_cast<rt::Object>(column)));
        }
        grid->setColumns(columns);
        grid->setDataProvider(rows(6));
        grid->setWidth(300);
        grid->setHeight(240);
        for (const QString& type : {DataGrid::SELECTION_CHANGE, MouseEvent::DOUBLE_CLICK})
            grid->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       // The name is read from the grid while the event is being
                                       // handled, so each entry also proves that the selection was
                                       // already up to date when listeners ran.
                                       log.append(e->type() + QLatin1Char(' ') +
                                                  grid->selectedItem().get(QStringLiteral("name")).toString());
                                   }));
        stage->addChild(grid);
        // Nothing is measured or laid out before this; without it the first test lines would find
        // no renderers.
        validate();
    }

    static void validate() { LayoutManager::getInstance().validateNow(); }

    static rt::ArrayListPtr rows(int count)
    {
        auto list = rt::make<rt::ArrayList>();
        for (int i = 0; i < count; ++i) {
            auto item = rt::make<rt::PlainObject>();
            item->set(QStringLiteral("name"), QStringLiteral("r%1").arg(i));
            // Kept as a number, ten times the row index, so that the cells also show a value being
            // turned into text.
            item->set(QStringLiteral("plays"), i * 10);
            item->set(QStringLiteral("city"), QStringLiteral("城%1").arg(i));
            list->addItem(rt::Value(std::static_pointer_cast<rt::Object>(item)));
        }
        return list;
    }

    GridColumnPtr column(int i) const { return columns->getItemAt(i).as<GridColumn>(); }

    QString cellText(int row, int col) const
    {
        const auto renderer = std::dynamic_pointer_cast<GridItemRenderer>(grid->grid()->rendererAt(row, col));
        return renderer ? renderer->labelDisplay()->text() : QStringLiteral("<none>");
    }

    QStringList headerTexts() const
    {
        QStringList texts;
        for (int i = 0; i < grid->columnCount(); ++i) {
            const auto header =
                std::dynamic_pointer_cast<GridItemRenderer>(grid->columnHeaderGroup()->getHeaderRendererAt(i));
            texts.append(header ? header->label() : QStringLiteral("<none>"));
        }
        return texts;
    }

    // The stage point of a row's middle, below the headers.
    QPointF rowPoint(int row) const
    {
        const auto g = grid->grid();
        // With rows 40 high, row 2 gives 2*40+20=100, the middle of that row; x=10 falls in the
        // first column. The point starts in the inner grid's coordinates, so converting it takes
        // in the header above and any scrolling.
        return g->localToGlobal(QPointF(10, row * g->rowHeight() + 20));
    }

    // Presses and releases at the same point, then validates so that the selection marks and
    // renderers are current when the test goes on. The row must be in view, because the press
    // lands wherever the computed point is.
    void tap(int row)
    {
        const QPointF p = rowPoint(row);
        stage->mouseDown(p.x(), p.y());
        stage->mouseUp(p.x(), p.y());
        validate();
    }
};

TEST_F(DataGridTest, ColumnsGiveHeadersAndCells)
{
    EXPECT_EQ(headerTexts(), (QStringList{QStringLiteral("名称"), QStringLiteral("播放"), QStringLiteral("city")}));
    EXPECT_EQ(cellText(0, 0), QStringLiteral("r0"));
    EXPECT_EQ(cellText(2, 1), QStringLiteral("20"));
    EXPECT_EQ(cellText(3, 2), QStringLiteral("城3"));
    // Three columns share the width.
    EXPECT_DOUBLE_EQ(grid->grid()->columnX(2), 200);
    // Three columns in 300 units get 100 each, so the third starts at 200.
    EXPECT_DOUBLE_EQ(grid->grid()->columnWidth(1), 100);

    // A hidden column loses its header and cells; the others take its width.
    column(1)->setVisible(false);
    validate();
    EXPECT_EQ(headerTexts(), (QStringList{QStringLiteral("名称"), QStringLiteral("<none>"), QStringLiteral("city")}));
    EXPECT_EQ(cellText(0, 1), QStringLiteral("<none>"));
    // Two visible columns remain and get 300/2=150 each. The hidden one keeps its index: the last
    // column is still number 2.
    EXPECT_DOUBLE_EQ(grid->grid()->columnWidth(2), 150);

    // A changed header text and data field reach the header and the cells.
    column(0)->setHeaderText(QStringLiteral("歌曲"));
    column(2)->setDataField(QStringLiteral("plays"));
    validate();
    EXPECT_EQ(headerTexts().first(), QStringLiteral("歌曲"));
    EXPECT_EQ(cellText(4, 2), QStringLiteral("40"));
}

TEST_F(DataGridTest, TapSelectsAndAnnouncesCodeDoesNot)
{
    tap(2);
    EXPECT_EQ(grid->selectedIndex(), 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("selectionChange r2")});
    EXPECT_EQ(grid->grid()->selectedIndex(), 2);

    // From here on the selection changes only through code. The log is cleared once and must still
    // be empty after all the setters below.
    log.clear();
    grid->setSelectedIndex(4);
    EXPECT_EQ(grid->selectedItem().get(QStringLiteral("name")).toString(), QStringLiteral("r4"));
    grid->setSelectedItem(grid->dataProvider()->getItemAt(1));
    EXPECT_EQ(grid->selectedIndex(), 1);
    // The provider has six items, so 17 is out of range. That clears the selection and does not
    // clamp it to the last row.
    grid->setSelectedIndex(17);
    EXPECT_EQ(grid->selectedIndex(), -1);
    EXPECT_TRUE(grid->selectedItem().isUndefined());
    EXPECT_TRUE(log.isEmpty());

    // The selection follows its item when rows come before it, and leaves with it.
    grid->setSelectedIndex(3);
    const rt::Value item = grid->selectedItem();
    // Inserting at the front moves the selected item from index 3 to 4. The removal below then
    // takes out index 4, the selected item itself, which leaves no selection.
    grid->dataProvider()->addItemAt(rt::Value(std::static_pointer_cast<rt::Object>(rt::make<rt::PlainObject>())), 0);
    EXPECT_EQ(grid->selectedIndex(), 4);
    grid->dataProvider()->removeItemAt(4);
    EXPECT_EQ(grid->selectedIndex(), -1);
}

TEST_F(DataGridTest, DoubleClickOnlyWhenEnabled)
{
    tap(1);
    // The clock moves by hand, so the gap between the taps is exact. The second tap lands on a row
    // already selected, which adds no second selectionChange, and with double clicks off nothing
    // else is logged.
    clock.advance(100);
    tap(1);
    EXPECT_EQ(log, QStringList{QStringLiteral("selectionChange r1")});

    grid->setDoubleClickEnabled(true);
    grid->invalidateProperties();
    validate();
    log.clear();
    // Separates the tap below from the earlier ones, so that only the next two taps, 100 apart,
    // make up the pair.
    clock.advance(1000);
    tap(3);
    clock.advance(100);
    tap(3);
    EXPECT_EQ(log, (QStringList{QStringLiteral("selectionChange r3"), QStringLiteral("doubleClick r3")}));
}

TEST_F(DataGridTest, OnlyRowsInViewHavePiecesPreparedPerUse)
{
    grid->setDataProvider(rows(1000));
    // The grid takes a class and not an instance, since it needs one piece for each row in view.
    grid->grid()->setRowBackground(RecordingBackground::staticClass().value());
    validate();
    const auto layer = grid->grid()->view()->layer(GridView::Renderers);
    // Only visible renderers are counted, because the layer may also hold hidden ones.
    int shown = 0;
    for (int i = 0; i < layer->numElements(); ++i)
        shown += layer->getElementAt(i)->displayObject()->visible() ? 1 : 0;
    // The body is 240 less the header high: at most six rows of three cells.
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, 18);
    EXPECT_EQ(cellText(999, 0), QStringLiteral("<none>"));

    // Rows are 40 high, so this scrolls row 995 to the top edge and leaves row 996 next to it,
    // fully in view.
    grid->grid()->setVerticalScrollPosition(40 * 995);
    validate();
    EXPECT_EQ(cellText(996, 0), QStringLiteral("r996"));
    EXPECT_EQ(cellText(0, 0), QStringLiteral("<none>"));
    const auto backgrounds = grid->grid()->view()->layer(GridView::Backgrounds);
    bool sawRow996 = false;
    for (int i = 0; i < backgrounds->numElements(); ++i) {
        const auto piece = std::dynamic_pointer_cast<RecordingBackground>(backgrounds->getElementAt(i));
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->prepared);
        EXPECT_EQ(piece->column, -1);
        // A hidden piece may still carry the row of an earlier use, so the row number counts only
        // if the piece is visible.
        sawRow996 = sawRow996 || (piece->visible() && piece->row == 996);
    }
    EXPECT_TRUE(sawRow996);
}

TEST_F(DataGridTest, HeaderGroupKeepsSortIndicesAndSelectedColumn)
{
    const auto headers = grid->columnHeaderGroup();
    // Lists column indices and not flags: 2 and 0 get an indicator, and 1, which isn't in the
    // list, gets none.
    headers->setVisibleSortIndicatorIndices({2, 0});
    EXPECT_TRUE(headers->isSortIndicatorVisible(0));
    EXPECT_FALSE(headers->isSortIndicatorVisible(1));
    headers->setSelectedColumnIndex(1);
    validate();
    const auto selectedHeader = [&](int i) {
        return std::dynamic_pointer_cast<GridItemRenderer>(headers->getHeaderRendererAt(i))->selected();
    };
    // Choosing a column does not mark its header by itself; the mark appears only once
    // highlighting is switched on too.
    EXPECT_FALSE(selectedHeader(1));
    headers->setHighlightSelectedColumn(true);
    validate();
    EXPECT_TRUE(selectedHeader(1));
    EXPECT_FALSE(selectedHeader(0));
}

} // namespace
namespace {

// The default skin's selection and hover fills follow the rows they mark.
TEST_F(DataGridTest, SelectedAndHoveredRowsCarryTheirIndicators)
{
    // Writes each visible indicator as width@y, so one text shows both that it spans the grid and
    // which row it sits on.
    const auto indicators = [this] {
        QStringList rows;
        const auto layer = grid->grid()->view()->layer(GridView::Indicators);
        for (int i = 0; i < layer->numElements(); ++i) {
            const auto* piece = static_cast<const UIComponent*>(layer->getElementAt(i)->displayObject());
            if (piece->visible())
                rows.append(QStringLiteral("%1@%2").arg(piece->width()).arg(piece->y()));
        }
        // Sorts as text, because the order of pieces in the layer is of no interest. "300@160"
        // therefore comes before "300@80": row 4 at 4*40 before row 2 at 2*40.
        rows.sort();
        return rows;
    };
    EXPECT_TRUE(indicators().isEmpty());
    grid->setSelectedIndex(2);
    grid->grid()->setHoverRowIndex(4);
    validate();
    EXPECT_EQ(indicators(), (QStringList{QStringLiteral("300@160"), QStringLiteral("300@80")}));
    grid->setSelectedIndex(-1);
    grid->grid()->setHoverRowIndex(-1);
    validate();
    EXPECT_TRUE(indicators().isEmpty());
}

} // namespace
