// The flat data grid skin: row colours from the grid's styles at each use,
// no caret or body column lines, the outline only on an explicit
// "borderVisible", "headerColor" on every header, the headers' chrome
// colouring and their sort indicators, and a golden of a sorted grid.

#include "os/ui/skin/flat/DataGridSkin.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass0.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass1.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass2.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass4.h"
#include "os/ui/skin/flat/GridHeaderItemRenderer.h"
#include "os/ui/skin/flat/GridHeaderItemRendererInnerClass0.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/grids/GridView.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <map>

using os::ui::skin::flat::DataGridSkin;
using os::ui::skin::flat::GridHeaderItemRenderer;
using os::ui::skin::flat::GridHeaderItemRendererInnerClass0;

namespace {

// Builds a grid of three columns and six rows in the flat skin on a stage of its own size, and
// offers helpers that look into its layers and headers.
class DataGridSkinTest : public uitest::UiTest {
protected:
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;
    tk::DataGridPtr grid;
    // Kept by the fixture as well as given to the grid, so that `column()` can reach a column by
    // index.
    rt::ArrayListPtr columns = rt::make<rt::ArrayList>();

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // Done before the grid exists, so the family named in its style is known when text is
        // first measured.
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(360, 320), 1);
        grid = rt::make<tk::DataGrid>();
        grid->setStyle(QStringLiteral("skinClass"), DataGridSkin::staticClass().value());
        grid->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        // Only the first entry spells out `std::pair`; it fixes the element type for the braced
        // entries after it.
        for (const auto& [field, header] : {std::pair{"name", "节目"}, {"plays", "播放"}, {"city", "城市"}}) {
            auto column = rt::make<tk::GridColumn>(QString::fromUtf8(field), QString::fromUtf8(header));
            columns->addItem(rt::Value(std::static_pointer_cast<rt::Object>(column)));
        }
        grid->setColumns(columns);
        auto list = rt::make<rt::ArrayList>();
        // Plays rise by 7 from 100, so row 1 has 107 and row 5 has 135. The cities alternate.
        for (int i = 0; i < 6; ++i) {
            auto item = rt::make<rt::PlainObject>();
            item->set(QStringLiteral("name"), QStringLiteral("早间新闻%1").arg(i));
            item->set(QStringLiteral("plays"), 100 + i * 7);
            item->set(QStringLiteral("city"), i % 2 ? QStringLiteral("江城") : QStringLiteral("海城"));
            list->addItem(rt::Value(std::static_pointer_cast<rt::Object>(item)));
        }
        grid->setDataProvider(list);
        grid->setWidth(360);
        grid->setHeight(320);
        stage->root()->addChild(grid);
        settle();
    }
    // The grid is released before its stage, and both before the base fixture tears down what they
    // run on.
    void TearDown() override
    {
        grid.reset();
        stage.reset();
        uitest::UiTest::TearDown();
    }
    // Layout goes first and the clock second, so that callbacks queued by the layout have run too
    // when a test reads the result.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // Throws if the grid has another skin, so tests can use the result without a check.
    DataGridSkin& skin() const { return dynamic_cast<DataGridSkin&>(*grid->skin()); }
    tk::GridColumnPtr column(int i) const { return columns->getItemAt(i).as<tk::GridColumn>(); }
    // Null when there is no header at this index or it is of another type; tests assert on it
    // before the first use.
    std::shared_ptr<GridHeaderItemRenderer> header(int i) const
    {
        return std::dynamic_pointer_cast<GridHeaderItemRenderer>(grid->columnHeaderGroup()->getHeaderRendererAt(i));
    }
    // Collects the elements of type T in one layer of the grid's view. Hidden ones are skipped, so
    // a piece that stays in the layer without being shown does not count.
    template <class T>
    std::vector<std::shared_ptr<T>> piecesIn(tk::GridView::Layer layer) const
    {
        std::vector<std::shared_ptr<T>> found;
        const auto group = grid->grid()->view()->layer(layer);
        for (int i = 0; i < group->numElements(); ++i)
            if (auto piece = std::dynamic_pointer_cast<T>(group->getElementAt(i)); piece && piece->visible())
                found.push_back(piece);
        return found;
    }
    // Row index -> the colour of its background.
    std::map<int, std::uint32_t> rowColors() const
    {
        // A background's y divided by the row height gives its row: y of two row heights is row 2.
        // Two backgrounds on the same row share a key, so the map's size counts distinct rows.
        std::map<int, std::uint32_t> colors;
        for (const auto& piece : piecesIn<os::ui::skin::flat::DataGridSkinInnerClass0>(tk::GridView::Backgrounds))
            colors[int(piece->y() / grid->grid()->rowHeight())] = piece->solidFill()->color();
        return colors;
    }
};

TEST_F(DataGridSkinTest, RowBackgroundsAlternateTheGridsColoursNamesIncluded)
{
    // An undefined value stands for clearing the style. An empty list must give the same white
    // rows as no style, and a text of comma-separated colours must work like an array of numbers.
    const struct {
        const char* name;
        rt::Value style;
        std::uint32_t even;
        std::uint32_t odd;
    } cases[] = {
        {"unset", rt::Value(), 0xFFFFFF, 0xFFFFFF},
        {"empty list", rt::Value(rt::Array::create()), 0xFFFFFF, 0xFFFFFF},
        {"numbers", rt::Value(rt::Array::of({rt::Value(0xFF0000), rt::Value(0x00FF00)})), 0xFF0000, 0x00FF00},
        {"names and #text", rt::Value(QStringLiteral("white, #F7F7F7")), 0xFFFFFF, 0xF7F7F7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.style.isUndefined())
            grid->clearStyle(QStringLiteral("alternatingRowColors"));
        else
            grid->setStyle(QStringLiteral("alternatingRowColors"), c.style);
        // Redraws the body explicitly, so that the colours are read from the style again for each
        // case.
        grid->grid()->invalidateDisplayList();
        settle();
        const auto colors = rowColors();
        // One background for each of the six items; without this check a missing row would go
        // unnoticed by the loop.
        ASSERT_EQ(colors.size(), 6u);
        // Rows count from 0, so the first colour belongs to rows 0, 2 and 4.
        for (const auto& [row, color] : colors)
            EXPECT_EQ(color, row % 2 ? c.odd : c.even) << "row " << row;
    }
}

TEST_F(DataGridSkinTest, BodyHasNoCaretOrColumnLinesWhileHeadersKeepTheirSeparators)
{
    // A caret colour and a selected row give a caret every reason to appear, so its absence is the
    // skin's doing.
    grid->setStyle(QStringLiteral("caretColor"), rt::Value(0xFF0000));
    grid->setSelectedIndex(2);
    settle();
    // The skin offers no such factories, and the layers hold no visible piece of the matching
    // classes either.
    EXPECT_TRUE(grid->factoryPart(QStringLiteral("caretIndicator")).isNullish());
    EXPECT_TRUE(grid->factoryPart(QStringLiteral("columnSeparator")).isNullish());
    EXPECT_TRUE(piecesIn<os::ui::skin::flat::DataGridSkinInnerClass1>(tk::GridView::Indicators).empty());
    EXPECT_TRUE(piecesIn<os::ui::skin::flat::DataGridSkinInnerClass2>(tk::GridView::Separators).empty());
    // The lines between headers are elements of the header group itself, not of a grid layer, and
    // are counted by their class.
    int headerLines = 0;
    const auto headers = grid->columnHeaderGroup();
    for (int i = 0; i < headers->numElements(); ++i)
        if (const auto line =
                std::dynamic_pointer_cast<os::ui::skin::flat::DataGridSkinInnerClass4>(headers->getElementAt(i));
            line && line->visible())
            ++headerLines;
    EXPECT_EQ(headerLines, 2) << "between three headers";

    // The selection fill follows the grid's "selectionColor" at its next use.
    grid->setStyle(QStringLiteral("selectionColor"), rt::Value(0x123456));
    // Moves the selection from row 2 to row 3, so the new colour is looked for on a row drawn
    // after the style changed.
    grid->setSelectedIndex(3);
    settle();
    // The indicator layer may hold other rectangles, so the selection is picked out by its y,
    // three row heights down. Pieces without a solid fill are skipped.
    bool sawSelection = false;
    for (const auto& piece : piecesIn<os::ui::skin::flat::GridStyleRect>(tk::GridView::Indicators))
        if (piece->solidFill() && piece->y() == 3 * grid->grid()->rowHeight())
            sawSelection = sawSelection || piece->solidFill()->color() == 0x123456;
    EXPECT_TRUE(sawSelection);
}

TEST_F(DataGridSkinTest, OutlineOnlyOnAnExplicitTrueAndTheSkinTintedButItsExclusions)
{
    // Unset counts as false. When the border shows, background and scroller both move in by 1 to
    // leave room for it.
    const struct {
        const char* name;
        rt::Value style;
        bool shown;
        double inset;
    } cases[] = {
        {"unset", rt::Value(), false, 0},
        {"false", rt::Value(false), false, 0},
        {"true", rt::Value(true), true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.style.isUndefined())
            grid->clearStyle(QStringLiteral("borderVisible"));
        else
            grid->setStyle(QStringLiteral("borderVisible"), c.style);
        settle();
        EXPECT_EQ(skin().border()->visible(), c.shown);
        EXPECT_EQ(skin().background()->left().toNumber(), c.inset);
        EXPECT_EQ(skin().background()->bottom().toNumber(), c.inset);
        EXPECT_EQ(skin().scroller()->getStyle(QStringLiteral("minViewportInset")).toNumber(), c.inset);
    }
    grid->setStyle(QStringLiteral("borderColor"), rt::Value(0x336699));
    grid->setStyle(QStringLiteral("borderAlpha"), rt::Value(0.4));
    // Each channel is tinted by its distance from the neutral 0xCC: 0xDD - 0xCC = 17.
    grid->setStyle(QStringLiteral("chromeColor"), rt::Value(0xDDDDDD));
    settle();
    EXPECT_EQ(skin().borderStroke()->color(), 0x336699u);
    EXPECT_DOUBLE_EQ(skin().borderStroke()->alpha(), 0.4);
    ASSERT_TRUE(skin().colorTransform());
    EXPECT_EQ(skin().colorTransform()->redOffset, 17);
    // These parts lie inside the tinted skin, so each carries the opposite offset of -17, which
    // cancels the skin's +17 and leaves their own colours.
    for (const tk::DisplayObject* part : {static_cast<tk::DisplayObject*>(skin().scroller().get()),
                                          static_cast<tk::DisplayObject*>(skin().background().get()),
                                          static_cast<tk::DisplayObject*>(skin().columnHeaderGroup().get())}) {
        ASSERT_TRUE(part->colorTransform());
        EXPECT_EQ(part->colorTransform()->greenOffset, -17);
    }
    EXPECT_FALSE(skin().headerSeparator()->colorTransform()) << "tinted with the skin";

    grid->setEnabled(false);
    settle();
    EXPECT_DOUBLE_EQ(skin().alpha(), 0.5);
}

// Checks the headers before any colour is set, with a lighter grey, and back at the neutral grey.
TEST_F(DataGridSkinTest, HeaderColourReachesEveryHeaderAndTintsItAroundTheNeutralGrey)
{
    // Unset: the headers keep the neutral grey, untouched by any transform.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(header(i));
        // Undefined, not the neutral grey: a header with no colour given must not count as
        // coloured.
        EXPECT_TRUE(header(i)->getStyle(QStringLiteral("chromeColor")).isUndefined());
        EXPECT_FALSE(header(i)->colorTransform());
        EXPECT_FALSE(header(i)->colorized());
        EXPECT_EQ(std::dynamic_pointer_cast<tk::SolidColor>(header(i)->fill()->fill())->color(), 0xCCCCCCu);
    }

    grid->setStyle(QStringLiteral("headerColor"), rt::Value(0xDDDDDD));
    settle();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tk::StyleManager::getColorName(header(i)->getStyle(QStringLiteral("chromeColor"))), 0xDDDDDDu);
        ASSERT_TRUE(header(i)->colorTransform());
        const tk::ColorTransform& tint = *header(i)->colorTransform();
        EXPECT_EQ(tint.redOffset, 17);
        EXPECT_EQ(tint.greenOffset, 17);
        EXPECT_EQ(tint.blueOffset, 17);
        // The fill takes the style's colour and the tint is added on top: 0xDD + 17 = 238, which
        // is 0xEE.
        EXPECT_EQ(std::dynamic_pointer_cast<tk::SolidColor>(header(i)->fill()->fill())->color(), 0xDDDDDDu);
        // The fill shows 0xEEEEEE, the label its own colour.
        EXPECT_EQ(tint.apply(QColor(0xDDDDDD)), QColor(0xEEEEEE));
        ASSERT_TRUE(header(i)->labelDisplay()->colorTransform());
        // The label has the opposite offset, so header and label offsets add up to 0 for the text.
        EXPECT_EQ(header(i)->labelDisplay()->colorTransform()->redOffset, -17);
    }

    // Back to the neutral grey: coloured before, so zero offsets apply.
    grid->setStyle(QStringLiteral("headerColor"), rt::Value(0xCCCCCC));
    settle();
    // The transform stays in place after the first tint; at 0xCC its offsets are 0xCC - 0xCC = 0,
    // which makes it an identity.
    ASSERT_TRUE(header(1)->colorTransform());
    EXPECT_TRUE(header(1)->colorTransform()->isIdentity());
    EXPECT_EQ(std::dynamic_pointer_cast<tk::SolidColor>(header(1)->fill()->fill())->color(), 0xCCCCCCu);
}

// Sorts by one column, by three, then by one again, and finally exchanges the factory that makes
// the indicator.
TEST_F(DataGridSkinTest, SortIndicatorsShowPriorityAndDirectionAndGoWithTheSort)
{
    const auto headers = grid->columnHeaderGroup();
    // Gives null where a header has no indicator, so it serves for presence checks as well as for
    // access.
    const auto indicator = [this](int i) {
        return std::dynamic_pointer_cast<GridHeaderItemRendererInnerClass0>(header(i)->sortIndicatorInstance());
    };
    grid->setStyle(QStringLiteral("symbolColor"), rt::Value(0x884400));
    // Set before the indicator is asked for, so the arrow is right when it first appears.
    column(1)->setSortDescending(true);
    headers->setVisibleSortIndicatorIndices({1});
    settle();
    ASSERT_TRUE(indicator(1));
    EXPECT_FALSE(indicator(0));
    EXPECT_FALSE(indicator(1)->priorityLabel()->visible()) << "one sorted column shows no number";
    EXPECT_EQ(indicator(1)->arrow()->scaleY(), 1) << "descending: as drawn";
    EXPECT_EQ(indicator(1)->arrowFill1()->color(), 0x884400u);
    EXPECT_EQ(indicator(1)->arrowFill2()->color(), 0x884400u);
    EXPECT_TRUE(header(1)->sortIndicatorGroup()->includeInLayout());

    // The position in the list is the priority and the value is the column: column 2 shows "1",
    // column 0 shows "2" and column 1 shows "3".
    headers->setVisibleSortIndicatorIndices({2, 0, 1});
    settle();
    const std::pair<int, const char*> priorities[] = {{2, "1"}, {0, "2"}, {1, "3"}};
    for (const auto& [index, number] : priorities) {
        ASSERT_TRUE(indicator(index)) << index;
        EXPECT_TRUE(indicator(index)->priorityLabel()->visible());
        EXPECT_EQ(indicator(index)->priorityLabel()->text(), QString::fromLatin1(number));
    }
    // Column 0 was not set to descending, so its arrow is mirrored by a vertical scale of -1.
    EXPECT_EQ(indicator(0)->arrow()->scaleY(), -1) << "ascending: flipped";

    headers->setVisibleSortIndicatorIndices({2});
    settle();
    EXPECT_FALSE(indicator(0));
    // An emptied indicator group leaves the layout, so the caption gets its room back.
    EXPECT_FALSE(header(0)->sortIndicatorGroup()->includeInLayout());
    EXPECT_EQ(header(0)->sortIndicatorGroup()->numElements(), 0);

    // The same factory again changes nothing; another drops the indicator.
    int changes = 0;
    header(2)->addEventListener(GridHeaderItemRenderer::SORT_INDICATOR_CHANGED,
                                rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    header(2)->setSortIndicator(header(2)->sortIndicator());
    EXPECT_EQ(changes, 1) << "setting the default explicitly is a change of the set factory";
    settle();
    // The factory is now the one already set, so neither an event nor a rebuild follows.
    header(2)->setSortIndicator(header(2)->sortIndicator());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(indicator(2)) << "kept while the factory is the same";
    // A new factory for the same class still counts as another one: factories are told apart as
    // objects, not by what they make.
    header(2)->setSortIndicator(
        rt::Value(rt::make<rt::ClassFactory>(&GridHeaderItemRendererInnerClass0::staticClass())));
    EXPECT_EQ(changes, 2);
    // The old indicator goes at once, inside the setter; the new one appears only after the next
    // validation.
    EXPECT_FALSE(header(2)->sortIndicatorInstance());
    settle();
    EXPECT_TRUE(indicator(2)) << "made anew from the new factory";
}

TEST_F(DataGridSkinTest, SelectionOutlineOnlyWhileTheHeaderGroupHighlightsIt)
{
    const auto headers = grid->columnHeaderGroup();
    // Selecting a column is not enough to show the outline; the header group's highlight flag must
    // be on as well.
    headers->setSelectedColumnIndex(1);
    settle();
    EXPECT_FALSE(header(1)->selectionIndicator()->visible());
    headers->setHighlightSelectedColumn(true);
    settle();
    EXPECT_TRUE(header(1)->selectionIndicator()->visible());
    // With the flag on, a header that is not selected still shows no outline.
    EXPECT_FALSE(header(0)->selectionIndicator()->visible());
}

// Puts the styles tested one by one above together in one picture, at the stage's 360 by 320.
TEST_F(DataGridSkinTest, SortedGridInTheFlatLook)
{
    grid->setStyle(QStringLiteral("alternatingRowColors"), rt::Value(QStringLiteral("#FFFFFF, #F2F5F9")));
    grid->setStyle(QStringLiteral("headerColor"), rt::Value(0xE4E8EE));
    grid->setStyle(QStringLiteral("symbolColor"), rt::Value(0x555555));
    grid->setStyle(QStringLiteral("selectionColor"), rt::Value(0xCFE0F7));
    grid->setStyle(QStringLiteral("borderVisible"), rt::Value(true));
    grid->setStyle(QStringLiteral("fontSize"), rt::Value(14));
    // Sorted by plays (descending), then by name (ascending: the arrow flipped).
    column(1)->setSortDescending(true);
    // Plays comes first and name second, so both headers show a priority number.
    grid->columnHeaderGroup()->setVisibleSortIndicatorIndices({1, 0});
    grid->setSelectedIndex(2);
    settle();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_data_grid_sorted"));
}

} // namespace
