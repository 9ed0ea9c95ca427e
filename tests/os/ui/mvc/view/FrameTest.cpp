// Pages and frames: the list and side areas' defaults, a frame's content as
// its navigator's first entries, what it forwards to and shares with the
// navigator, and the frame controller building a real frame.

#include "os/ui/mvc/view/Frame.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/controller/FrameController.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/skin/FrameSkin.h"
#include "os/ui/skin/PageSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/text/Label.h"

namespace {

using os::ui::mvc::Navigator;
using os::ui::mvc::ViewManager;
using os::ui::mvc::view::Frame;
using os::ui::mvc::view::Page;
using os::ui::mvc::view::View;
using os::ui::navigation::Navigation;

// The label is what the tests recognise a view by in the navigator's list. It is decoded as UTF-8
// because the literals are not ASCII.
std::shared_ptr<View> labelled(const char* label)
{
    auto view = rt::make<View>();
    view->setLabel(QString::fromUtf8(label));
    return view;
}

// Each test gets its own clock and stage. The clock is declared first, so it is constructed before
// the stage member and destroyed after it.
struct FrameTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    // Moves the clock on by 1000 in one step, so that work waiting on it is done before the next
    // expectation. Tests call it after each open, close or rebuild of a shown frame.
    void settle() { clock.advance(1000); }
    // Gives the component the stage's size before adding it, then settles. Skin parts such as
    // listGroup() are looked at only after this call.
    void show(const std::shared_ptr<tk::UIComponent>& c)
    {
        c->setWidth(360);
        c->setHeight(640);
        stage->addChild(c);
        settle();
    }
    // Reads the labels of the Navigation entries and not of the views, in list order. The data
    // provider must be an IList.
    static QStringList labels(const Frame& frame)
    {
        QStringList labels;
        const auto list = frame.dataProvider().as<rt::IList>();
        for (int i = 0; i < list->length(); ++i)
            labels << list->getItemAt(i).as<Navigation>()->label();
        return labels;
    }
};

// Adds up the four sides, so one number stands for all margins. A layout that is null or not
// vertical gives -1, which cannot be mistaken for a vertical layout without margins, which gives
// 0.
double padding(const tk::LayoutBasePtr& layout)
{
    const auto vertical = std::dynamic_pointer_cast<tk::VerticalLayout>(layout);
    return vertical
               ? vertical->paddingLeft() + vertical->paddingRight() + vertical->paddingTop() + vertical->paddingBottom()
               : -1;
}

// The order of reads and writes is the point here: the first read of a layout creates it and
// settles its margins, so moving a getter call changes the result.
TEST_F(FrameTest, PageAreasGetAVerticalLayoutPaddedOnlyForContentAtTheFirstRead)
{
    const auto page = rt::make<Page>();
    const auto side = std::vector<tk::IVisualElementPtr>{rt::make<tk::Label>()};
    page->setSideContent(side);
    // The list area was empty at its first read: no margin, and none later.
    EXPECT_EQ(padding(page->listLayout()), 0);
    page->setListContent(side);
    EXPECT_EQ(padding(page->listLayout()), 0);
    // The side area already had content at this first read; 20 is the sum over its four sides.
    EXPECT_EQ(padding(page->sideLayout()), 20);

    // Setting none replaces the default; the next read decides the margins anew.
    const auto first = page->sideLayout();
    // Attached after the first reads, so only the changes below are logged.
    uitest::EventLog events(*page, {"propertyChange"});
    page->setSideLayout(nullptr);
    // Emptied before the layout is read again, so the new default comes without margins.
    page->setSideContent({});
    EXPECT_NE(page->sideLayout(), first);
    EXPECT_EQ(padding(page->sideLayout()), 0);
    page->setListContent(page->listContent());
    // Two lines only: creating a default on read is silent, and so is setting the list content to
    // what it already was.
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:sideLayout", "propertyChange:sideContent"}));

    EXPECT_TRUE(page->listSkin().strictEquals(tk::SkinnableContainerSkin::staticClass().value()));
    page->setListSkin(os::ui::skin::PageSkin::staticClass().value());
    EXPECT_TRUE(page->listSkin().strictEquals(os::ui::skin::PageSkin::staticClass().value()));

    show(page);
    EXPECT_TRUE(page->getStyle("skinClass").strictEquals(os::ui::skin::PageSkin::staticClass().value()));
    ASSERT_TRUE(page->listGroup());
    ASSERT_TRUE(page->sideGroup());
    EXPECT_EQ(page->listGroup()->numElements(), 1);
    EXPECT_EQ(page->listGroup()->layout(), page->listLayout());
    // The side content was emptied above, so its group exists but takes no room.
    EXPECT_FALSE(page->sideGroup()->includeInLayout());
}

TEST_F(FrameTest, ContentBecomesTheFirstEntriesAndTheFirstShows)
{
    const auto frame = rt::make<Frame>();
    const auto a = labelled("甲");
    const auto b = labelled("乙");
    // Set before the frame is shown, since content given afterwards adds no entries, as the end of
    // this test checks.
    frame->setContent({a, b});
    int completed = 0;
    // Registered before the frame is shown so that the very first view change is counted. Two
    // views but one completion means that only the first was brought up.
    frame->addEventListener(tk::ViewNavigator::VIEW_CHANGE_COMPLETE,
                            rt::Listener::function([&](const rt::EventPtr&) { ++completed; }));
    show(frame);
    EXPECT_EQ(labels(*frame), (QStringList{"甲", "乙"}));
    EXPECT_EQ(frame->selectedView().as<View>(), a);
    EXPECT_EQ(frame->viewNavigator()->activeView(), a);
    EXPECT_EQ(completed, 1);
    // An entry is a Navigation wrapped around the view, and the view inside is the same instance
    // that was given as content.
    EXPECT_EQ(frame->dataProvider().as<rt::IList>()->getItemAt(1).as<Navigation>()->view().as<View>(), b);
    // The navigator is the frame's only element and fills its content area.
    ASSERT_EQ(frame->contentGroup()->numElements(), 1);
    EXPECT_EQ(frame->contentGroup()->getElementAt(0), frame->viewNavigator());
    EXPECT_EQ(frame->viewNavigator()->width(), frame->contentGroup()->width());
    EXPECT_TRUE(frame->getStyle("skinClass").strictEquals(os::ui::skin::FrameSkin::staticClass().value()));

    // Content set later adds no entries.
    frame->setContent({labelled("丙")});
    EXPECT_EQ(frame->numViews(), 2);
}

TEST_F(FrameTest, ANewListIsHeardTwiceTheSameNone)
{
    const auto frame = rt::make<Frame>();
    uitest::EventLog events(*frame, {"dataProviderChange"});
    // Writing back the current list is no change and must stay silent.
    frame->setDataProvider(frame->dataProvider());
    EXPECT_TRUE(events.lines.isEmpty());
    const auto list = rt::ArrayList::create();
    frame->setDataProvider(rt::toValue(list));
    // One assignment gives two events, so a listener on the frame has to cope with hearing the
    // same change again.
    EXPECT_EQ(events.lines, (QStringList{"dataProviderChange", "dataProviderChange"}));
    EXPECT_EQ(frame->viewNavigator()->dataProvider().as<rt::ArrayList>(), list);
}

TEST_F(FrameTest, TheNavigatorHoldsTheModeAndTheFirstViewAndSharesTheBar)
{
    const auto frame = rt::make<Frame>();
    // The navigator is there before the frame is shown, so the settings below reach it without a
    // stage or a skin.
    const auto& navigator = frame->viewNavigator();
    frame->setActionBarMode(View::NONE);
    EXPECT_EQ(frame->actionBarMode(), View::NONE);
    EXPECT_EQ(navigator->actionBarMode(), View::NONE);
    const auto data = rt::Value(rt::ArrayList::create());
    frame->setFirstViewData(data);
    // Compares object pointers: the navigator must hold the very same list, not an equal one.
    EXPECT_EQ(navigator->firstViewData().objectPtr(), data.objectPtr());
    frame->setNavigatorCreationPolicy(QStringLiteral("all"));
    EXPECT_EQ(navigator->creationPolicy(), QStringLiteral("all"));
    frame->setTitle(QStringLiteral("频道"));
    EXPECT_EQ(navigator->title(), QStringLiteral("频道"));

    frame->setActionBarMode(View::VIEW);
    frame->setCloseable(true);
    frame->setCollapsible(true);
    show(frame);
    // The frame's bar is the navigator's; the collapse and close controls go with the navigation content.
    ASSERT_TRUE(frame->actionBarPart());
    EXPECT_EQ(navigator->actionBar(), frame->actionBarPart());
    // The order is fixed, collapse before close, although closeable was set first. The size is
    // asserted because both places are indexed next.
    ASSERT_EQ(navigator->navigationContent().size(), 2u);
    EXPECT_EQ(navigator->navigationContent()[0], tk::IVisualElementPtr(frame->collapseControl()));
    EXPECT_EQ(navigator->navigationContent()[1], tk::IVisualElementPtr(frame->closeControl()));
    EXPECT_TRUE(navigator->actionContent().empty());

    // Views opened through the view manager go into the navigator.
    const auto a = labelled("甲");
    // The second argument names the frame as the place to open in. The frame had no views, so the
    // opened one becomes selected, and closing it brings the count back to 0.
    os::ui::Surface::viewManager()->open(rt::toValue(a), rt::toValue(frame));
    settle();
    EXPECT_EQ(frame->selectedView().as<View>(), a);
    frame->closeView(rt::toValue(a));
    settle();
    EXPECT_EQ(frame->numViews(), 0);
}

// Builds two views from XML, adds a third by hand, then rebuilds and checks that all three were
// closed once and only the two from the XML came back.
TEST_F(FrameTest, TheFrameControllerOpensTheMetamodelsViewsAndARebuildClosesThem)
{
    auto factory = rt::make<os::ui::mvc::ViewFactory>();
    auto kinds = rt::make<rt::Dictionary>();
    // Maps the name used in the XML's factory attribute to a class, so factory="page" yields a
    // View. The map has to be installed before the frame is built.
    kinds->set(QStringLiteral("page"), QStringLiteral("os.ui.mvc.view::View"));
    factory->setTypes(rt::Value(kinds));
    os::ui::Surface::viewManager()->setViewFactory(factory);

    const auto frame = rt::make<Frame>();
    const auto controller = frame->frameController();
    ASSERT_TRUE(controller);
    controller->metamodel().as<os::kernel::data::IXmlAware>()->setXML(uitest::xml(
        R"(<view name="f"><views><view factory="page" label="一"/><view factory="page" label="二"/></views></view>)"));
    frame->setBuildable(true);
    show(frame);
    EXPECT_EQ(labels(*frame), (QStringList{"一", "二"}));
    // Not described in the metamodel, so it shows that a rebuild also closes views opened by other
    // means.
    const auto byHand = labelled("手");
    frame->openView(rt::toValue(byHand));
    settle();

    // Holds on to the old views and their counters across the rebuild, which replaces the entries
    // of the list. Each counter is shared with its listener by value, so it stays valid when the
    // vector grows.
    std::vector<std::pair<std::shared_ptr<View>, std::shared_ptr<int>>> closes;
    const auto list = frame->dataProvider().as<rt::IList>();
    for (int i = 0; i < list->length(); ++i) {
        auto view = list->getItemAt(i).as<Navigation>()->view().as<View>();
        auto count = std::make_shared<int>(0);
        view->addEventListener(ViewManager::CLOSE, rt::Listener::function([count](const rt::EventPtr&) { ++*count; }));
        closes.emplace_back(view, count);
    }
    // Two views from the XML and the one opened by hand.
    ASSERT_EQ(closes.size(), 3u);
    // A build of the children again.
    controller->buildView(rt::Value(true));
    settle();
    for (const auto& [view, count] : closes)
        EXPECT_EQ(*count, 1) << view->label().toStdString();
    EXPECT_EQ(labels(*frame), (QStringList{"一", "二"}));
    EXPECT_EQ(frame->viewNavigator()->length(), 2);
    const auto reopened = frame->selectedView().as<View>();
    ASSERT_TRUE(reopened);
    // closes[1] is the former second view, so the selected one must be a new instance and not the
    // old one shown again.
    EXPECT_NE(reopened, closes[1].first);
    EXPECT_TRUE(reopened->buildable());
}

} // namespace
