// The flat segmented bar: its columns, its first selection, its segments'
// looks and clicks, its skin's border rule, and a golden of the bar.

#include "os/ui/template/flat/ButtonBar.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/template/flat/ButtonBarItemRenderer.h"
#include "os/ui/template/flat/ButtonBarSKin.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace {

using os::ui::template_::flat::ButtonBar;
using os::ui::template_::flat::ButtonBarItemRenderer;
using os::ui::template_::flat::ButtonBarSKin;

// Lays out a segmented bar of four font sizes on a 400 by 60 stage and reads its columns,
// selection and skin. bar() returns a bar already on the stage and validated, and segment()
// fetches the renderer of one item from its data group. Tests that then change a style, the width
// or the selection call validate() before reading, since the new values are expected only after
// layout.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// The ids are texts, "1" to "4", one more than the index of the item, so the last segment has
// index 3 and id "4".
rt::Value sizes()
{
    const auto item = [](const char* id, const char* label) {
        return rt::Value(
            rt::PlainObject::create({{"id", QString::fromLatin1(id)}, {"label", QString::fromUtf8(label)}}));
    };
    return rt::Value(rt::Array::of({item("1", "小"), item("2", "中"), item("3", "大"), item("4", "超大")}));
}

struct ButtonBarTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(400, 60), 1};

    std::shared_ptr<ButtonBar> bar(double width)
    {
        auto b = rt::make<ButtonBar>();
        // NAN stands for no percentage width, so the fixed width set next decides the size.
        b->setPercentWidth(NAN);
        b->setWidth(width);
        b->setDataProvider(sizes());
        stage.root()->addChild(b);
        validate();
        validate(); // the columns set at creation complete
        return b;
    }
    // Gives null when the element is not a renderer of this class, so callers assert the result
    // before relying on it.
    static std::shared_ptr<ButtonBarItemRenderer> segment(const ButtonBar& b, int i)
    {
        return std::dynamic_pointer_cast<ButtonBarItemRenderer>(b.dataGroup()->getElementAt(i));
    }
};

TEST_F(ButtonBarTest, ColumnsAreAQuarterOfTheFirstWidthPlusOne)
{
    // 320 / 4 + 1 is 81. The others do not divide evenly: 322 gives 81.5, which becomes 82, and
    // 375 gives 94.75, which becomes 95.
    const struct {
        double width;
        double column;
    } cases[] = {{320, 81}, {322, 82}, {375, 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ButtonBar::columnWidthFor(c.width), c.column);
        auto b = bar(c.width);
        EXPECT_EQ(b->hlay()->columnWidth(), c.column);
        ASSERT_TRUE(segment(*b, 0));
        EXPECT_EQ(segment(*b, 0)->width(), c.column);
        // Taken off so that the next width is tried with its own bar alone on the stage.
        stage.root()->removeChild(b);
    }
    auto b = bar(320);
    // Worked out again for 380, the column would be 96; it stays at the 81 of the first width.
    b->setWidth(380);
    validate();
    EXPECT_EQ(b->hlay()->columnWidth(), 81) << "set once";
    EXPECT_EQ(segment(*b, 1)->width(), 81);
}

TEST_F(ButtonBarTest, TheMiddleSizeIsSelectedFirstAndATapSelectsAndTellsTheBar)
{
    auto b = bar(320);
    EXPECT_EQ(b->styleName().toString(), QStringLiteral("buttonBar"));
    EXPECT_EQ(b->height(), 35);
    ASSERT_TRUE(std::dynamic_pointer_cast<ButtonBarSKin>(b->skin()));
    // Nothing has been selected by the test at this point; the second item is the bar's own
    // choice.
    EXPECT_EQ(b->selectedItem().get("label").toString(), QStringLiteral("中"));
    const auto selected = segment(*b, 1);
    const auto other = segment(*b, 3);
    ASSERT_TRUE(selected && other);
    EXPECT_EQ(selected->currentState(), QStringLiteral("selected"));
    // The two looks swap colours: blue fill with white text when selected, blue text on the normal
    // fill otherwise.
    EXPECT_EQ(selected->backgroundFill()->color(), 0x007AFFu);
    EXPECT_EQ(tk::StyleManager::getColorName(selected->labelDisplay()->getStyle("color")), 0xFFFFFFu);
    EXPECT_EQ(other->currentState(), QStringLiteral("normal"));
    EXPECT_EQ(other->backgroundFill()->color(), ButtonBarItemRenderer::NORMAL_FILL);
    EXPECT_EQ(tk::StyleManager::getColorName(other->labelDisplay()->getStyle("color")), 0x007AFFu);

    QList<rt::Value> clicked;
    // The event does not bubble, so a listener on the bar hears it only because it is dispatched
    // on the bar itself. A failed assertion in here leaves just the lambda; the size check after
    // the click then stops the test.
    b->addEventListener(ButtonBarItemRenderer::ITEM_CLICK, rt::Listener::function([&](const rt::EventPtr& e) {
                            const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                            ASSERT_TRUE(action);
                            EXPECT_FALSE(action->bubbles());
                            clicked << action->data();
                        }));
    other->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK, true));
    validate();
    ASSERT_EQ(clicked.size(), 1);
    // The event carries the data item of the tapped segment, not its index.
    EXPECT_EQ(clicked.front().get("id").toString(), QStringLiteral("4"));
    EXPECT_EQ(b->selectedIndex(), 3);
    EXPECT_EQ(other->currentState(), QStringLiteral("selected"));
    EXPECT_EQ(selected->currentState(), QStringLiteral("normal"));
}

TEST_F(ButtonBarTest, OnlyABorderVisibleOfExactlyTrueShowsTheBorder)
{
    auto b = bar(320);
    auto skin = std::dynamic_pointer_cast<ButtonBarSKin>(b->skin());
    ASSERT_TRUE(skin);
    EXPECT_GE(skin->minWidth(), 112);
    // The third row shows that the value is not converted: the text "true" counts as no border.
    const struct {
        const char* name;
        rt::Value visible;
        bool border;
    } cases[] = {{"unset", rt::Value(), false},
                 {"false", rt::Value(false), false},
                 {"the text true", rt::Value(QStringLiteral("true")), false},
                 {"true", rt::Value(true), true}};
    // Set once for all rows, because the stroke is expected to carry colour and alpha even while
    // the border is hidden.
    b->setStyle("borderColor", 0x336699);
    b->setStyle("borderAlpha", 0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An undefined value stands for a style that is not set, so it is cleared rather than
        // assigned.
        if (c.visible.isUndefined())
            b->clearStyle("borderVisible");
        else
            b->setStyle("borderVisible", c.visible);
        validate();
        EXPECT_EQ(skin->border()->visible(), c.border);
        EXPECT_EQ(skin->background()->x(), c.border ? 1 : 0);
        // A visible border takes 1 on each side, hence 320 - 2 = 318 with the background starting
        // at 1.
        EXPECT_EQ(skin->background()->width(), c.border ? 318 : 320);
        EXPECT_EQ(skin->scroller()->getStyle("minViewportInset").toNumber(), c.border ? 1 : 0);
        EXPECT_EQ(skin->borderStroke()->color(), 0x336699u);
        EXPECT_EQ(skin->borderStroke()->alpha(), 0.5);
    }
    EXPECT_TRUE(skin->useChromeColor());
    EXPECT_EQ(skin->colorizeExclusions(), (QStringList{"scroller", "background", "border"}));
    b->setEnabled(false);
    validate();
    EXPECT_EQ(skin->alpha(), 0.5);
}

TEST_F(ButtonBarTest, GoldenOfTheFontSizesWithTheMiddleOneSelected)
{
    // The labels are Chinese, so without this font family the picture could not match; stopping
    // here names the cause.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    auto b = bar(320);
    // Centres the bar across the stage, (400 - 320) / 2 = 40, and nearly so in height: 12 above
    // and 13 below its 35.
    b->setX(40);
    b->setY(12);
    b->setStyle("borderVisible", true);
    b->setStyle("borderColor", 0x007AFF);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("button_bar"));
}

} // namespace
