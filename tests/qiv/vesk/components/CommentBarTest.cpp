// The two-tab comment bar: every tap tells the host, the selection follows
// the tapped tab, and each tab's look follows its state.

#include "qiv/vesk/components/CommentBar.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/window/WindowTestSupport.h"
#include "qiv/vesk/components/CommentBarItemRenderer.h"
#include "qiv/vesk/components/ComponentsClasses.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Line.h"
#include "tk/text/Label.h"

namespace {

using qiv::vesk::components::CommentBar;
using qiv::vesk::components::CommentBarItemRenderer;

// Each title becomes a plain object with a single "title" property, read as UTF-8 so that the
// Chinese literals survive. An empty initializer list gives a list without entries, which the
// empty bar's test needs.
std::shared_ptr<rt::ArrayCollection> tabs(std::initializer_list<const char*> titles)
{
    auto list = rt::make<rt::ArrayCollection>();
    for (const char* title : titles)
        list->addItem(rt::Value(rt::PlainObject::create({{"title", rt::Value(QString::fromUtf8(title))}})));
    return list;
}

struct CommentBarTest : uitest::PopUpTest {
    std::shared_ptr<CommentBar> bar = rt::make<CommentBar>();
    // "itemClick:<selectedIndex>:<data is null>" per event.
    QStringList heard;

    void SetUp() override
    {
        PopUpTest::SetUp();
        qiv::vesk::components::registerComponentsClasses();
        // NaN stands for no percentage, which leaves the explicit 360 x 44 below to decide the
        // size. The tests count on those numbers: two tabs share 360 as 180 each, and (180, 22) is
        // the bar's centre.
        bar->setPercentWidth(std::numeric_limits<double>::quiet_NaN());
        bar->setPercentHeight(std::numeric_limits<double>::quiet_NaN());
        bar->setWidth(360);
        bar->setHeight(44);
        // The index is read while the event is being handled, not afterwards, so a recorded
        // "1:null" shows that the selection had already moved when the host was told.
        bar->addEventListener(CommentBar::ITEM_CLICK, rt::Listener::function([this](const rt::EventPtr& e) {
                                  const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                  heard << QStringLiteral("%1:%2")
                                               .arg(bar->selectedIndex())
                                               .arg(action && action->data().isNull() ? "null" : "data");
                              }));
        application->addElement(bar);
        frame();
    }
    // Gives a borrowed pointer to the tab at an index, or null when the element there is no
    // CommentBarItemRenderer. Tests assert on it before they use it.
    CommentBarItemRenderer* tab(int index) const
    {
        return dynamic_cast<CommentBarItemRenderer*>(bar->dataGroup()->getElementAt(index).get());
    }
};

TEST_F(CommentBarTest, EveryTapTellsTheHostAfterTheSelectionMoved)
{
    bar->setList(tabs({"播报", "评论"}));
    frame();
    ASSERT_TRUE(tab(1));
    tap(*tab(1));
    // The second tap on the same tab changes no selection but must still be heard, hence "1:null"
    // twice before the "0:null" of the way back.
    tap(*tab(1));
    tap(*tab(0));
    EXPECT_EQ(heard, (QStringList{"1:null", "1:null", "0:null"}));
}

TEST_F(CommentBarTest, ATapOutsideAnyTabStillTellsTheHost)
{
    // The tabs fill the bar; a bar without entries is all empty area.
    bar->setList(tabs({}));
    frame();
    // The index is read rather than assumed, since the point is that the tap leaves it alone,
    // whatever it is for an empty list.
    const int before = bar->selectedIndex();
    tap(180, 22);
    EXPECT_EQ(heard, QStringList{QStringLiteral("%1:null").arg(before)}) << "the selection stays";
}

TEST_F(CommentBarTest, OnlyTheSelectedTabIsGold)
{
    bar->setList(tabs({"群聊", "私聊"}));
    // The second tab is chosen so that a bar which just keeps its first tab selected would fail.
    bar->setSelectedIndex(1);
    frame();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CommentBarItemRenderer* r = tab(i);
        ASSERT_TRUE(r);
        const bool selected = i == 1;
        EXPECT_EQ(r->currentState(), selected ? CommentBarItemRenderer::SELECTED : CommentBarItemRenderer::NORMAL);
        EXPECT_EQ(r->title()->getStyle("color").toNumber(),
                  selected ? CommentBarItemRenderer::SELECTED_COLOR : CommentBarItemRenderer::NORMAL_TITLE_COLOR);
        EXPECT_EQ(r->title()->getStyle("fontSize").toNumber(), 17);
        EXPECT_EQ(r->title()->getStyle("fontWeight").toString(), "bold");
        // The line's colour sits on its stroke, which must be a solid one; the assertion below
        // stops the test before a null pointer is read.
        const auto stroke = std::dynamic_pointer_cast<tk::SolidColorStroke>(r->line()->stroke());
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->color(),
                  selected ? CommentBarItemRenderer::SELECTED_COLOR : CommentBarItemRenderer::NORMAL_LINE_COLOR);
        EXPECT_EQ(stroke->weight(), CommentBarItemRenderer::LINE_WEIGHT);
        EXPECT_EQ(r->width(), 180) << "equal tiles across the bar";
    }
}

TEST_F(CommentBarTest, TheBarNeverScrolls)
{
    // Eight tabs instead of two, so that the policies are checked on a crowded bar too.
    bar->setList(tabs({"一", "二", "三", "四", "五", "六", "七", "八"}));
    frame();
    for (const char* policy : {"verticalScrollPolicy", "horizontalScrollPolicy"})
        EXPECT_EQ(bar->scroller()->getStyle(QString::fromLatin1(policy)).toString(), "off") << policy;
}

} // namespace
