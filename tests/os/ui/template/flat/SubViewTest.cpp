// The flat screen with a back button: its bar contents, its title height by
// density, and the back button closing it through the view manager.

#include "os/ui/template/flat/SubView.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/BasicLayout.h"

namespace {

using os::ui::template_::flat::SubView;

// Opens a flat screen in a 360 by 640 navigator and closes it again by a click on its back button.
// Opening and closing need time on the test clock, so settle() comes between each step and the
// reading of the active view. The title heights are checked through a static function, without any
// view.
struct FlatSubViewTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
    }
    void settle() { clock.advance(1000); }
};

TEST_F(FlatSubViewTest, TitleHeightByDensity)
{
    // The heights do not follow one factor: 640, 480 and 320 give 0.3 of the density, but 240
    // gives 74, and 120 gives 37, more than the 36 of 160.
    const struct {
        double dpi;
        double height;
    } table[] = {{640, 192}, {480, 144}, {320, 96}, {240, 74}, {120, 37}, {160, 36}, {213, 36}};
    for (const auto& row : table)
        EXPECT_EQ(SubView::titleHeightFor(row.dpi), row.height) << row.dpi;
}

TEST_F(FlatSubViewTest, ItsBackButtonClosesItThroughTheViewManager)
{
    auto view = rt::make<SubView>();
    EXPECT_EQ(view->titleHeight(), 45) << "before it initialises";
    EXPECT_EQ(view->styleName().toString(), QStringLiteral("view"));
    EXPECT_TRUE(std::dynamic_pointer_cast<tk::BasicLayout>(view->getNavigationLayout()));
    EXPECT_TRUE(view->slideViewTransition());

    // Not open anywhere: a tap on the back button changes nothing.
    view->btn()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));

    // The same view is opened after the ineffective click, so that click must not have left it
    // unusable.
    navigator->openView(rt::toValue(view));
    settle();
    EXPECT_EQ(view->titleHeight(), 36) << "at 160, once initialised";
    ASSERT_EQ(navigator->activeView(), view);
    ASSERT_EQ(view->getNavigationContent().size(), 1u);
    EXPECT_EQ(view->getNavigationContent().front(), view->btn());
    ASSERT_EQ(view->getActionContent().size(), 1u);
    EXPECT_EQ(view->getActionContent().front(), view->nBtn());
    // Counted from here on, after opening, so the one close expected below belongs to the second
    // click.
    int closes = 0;
    view->addEventListener(os::ui::mvc::ViewManager::CLOSE,
                           rt::Listener::function([&](const rt::EventPtr&) { ++closes; }));
    view->btn()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(navigator->activeView(), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
}

} // namespace
