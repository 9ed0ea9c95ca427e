// Screens: who shows the bar in each mode, the generated parts, collapse and
// close, the layer entries of the view controller, and the frame controller
// against a navigator double.

#include "os/ui/mvc/view/View.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ViewFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/controller/FrameController.h"
#include "os/ui/mvc/controller/ViewController.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/NavigationAction.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/LinearLayout.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/text/Label.h"

using os::ui::mvc::view::View;

namespace {

// A navigator that records what it is asked.
class NavigatorDouble : public tk::ViewNavigator, public virtual os::ui::mvc::INavigator {
    // The overrides that return nothing or an empty value are there to complete the interface.
    // What a test can observe is the mode, the two record fields below and the view handed back by
    // openView or setView.
    RT_OBJECT
public:
    // Written directly by tests or through setActionBarMode; both leave the same state, and
    // neither notifies a view that has this navigator.
    QString mode;
    // Entries come in call order from openView, closeView and closeAll. The other methods write
    // nothing here, so a comparison with this list says nothing about a pushView or popView.
    QStringList calls;
    // Views in the order openView received them. Closing does not take them out, so numViews()
    // still counts a view after closeView or closeAll has been logged.
    std::vector<rt::Value> opened;
    QString actionBarMode() const override { return mode; }
    void setActionBarMode(const QString& m) override { mode = m; }
    rt::Value dataProvider() const override { return {}; }
    void setDataProvider(const rt::Value&) override {}
    int selectedIndex() const override { return -1; }
    void setSelectedIndex(int) override {}
    rt::Value selectedView() const override { return {}; }
    void setSelectedView(const rt::Value&) override {}
    rt::Value selectedItem() const override { return {}; }
    void setSelectedItem(const rt::Value&) override {}
    int numViews() const override { return static_cast<int>(opened.size()); }
    rt::Value views() const override { return {}; }
    int getViewIndex(const rt::Value&) const override { return -1; }
    bool containsView(const rt::Value&) const override { return false; }
    void pushView(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&) override {}
    void replaceView(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&) override {}
    void popView(const rt::Value&) override {}
    void popAll(const rt::Value&) override {}
    void popToFirstView(const rt::Value&) override {}
    // Logs the text of the context, not of the view or its data: a context that reads 一 gives
    // "openView:一", a null one "openView:null". The view goes back to the caller as it came,
    // neither parented nor built.
    rt::Value openView(const rt::Value& view, const rt::Value&, const rt::Value& context, const rt::Value&,
                       const rt::Value&) override
    {
        calls << QStringLiteral("openView:") + context.toString();
        opened.push_back(view);
        return view;
    }
    // Returns the view like openView but leaves no record, so neither calls nor numViews()
    // changes.
    rt::Value setView(const rt::Value& view, const rt::Value&, const rt::Value&, const rt::Value&,
                      const rt::Value&) override
    {
        return view;
    }
    void closeView(const rt::Value&, const rt::Value&) override { calls << QStringLiteral("closeView"); }
    void closeToFirstView(const rt::Value&) override {}
    void closeOthers(const rt::Value&, const rt::Value&) override {}
    void closeAll(const rt::Value&) override { calls << QStringLiteral("closeAll"); }
};

// A frame: a view whose inner navigator is a double.
class FrameDouble : public View {
    RT_OBJECT
public:
    // Public so that a test can read the recorded calls from the same object that viewNavigator()
    // gives out.
    std::shared_ptr<NavigatorDouble> inner = rt::make<NavigatorDouble>();
    rt::Value viewNavigator() const { return rt::Value(inner); }
    // Binds the controller to this frame through toValue(). The frame test casts
    // frame->controller() to FrameController and stops if that fails, so it depends on this
    // override.
    os::ui::mvc::controller::IControllerPtr createController() override
    {
        return rt::make<os::ui::mvc::controller::FrameController>(toValue());
    }
};

} // namespace

RT_DEFINE_CLASS(NavigatorDouble, "os.ui.test::NavigatorDouble", b)
{
    // The runtime description repeats the base class and the interface of the C++ declaration;
    // keep the two in step when either changes.
    b.base<tk::ViewNavigator>().implements<os::ui::mvc::INavigator>();
}

RT_DEFINE_CLASS(FrameDouble, "os.ui.test::FrameDouble", b)
{
    // Publishes the navigator under the name viewNavigator, which makes it readable by name from a
    // value that holds the frame, without knowledge of the C++ type.
    b.base<View>().property("viewNavigator", &FrameDouble::viewNavigator);
}

namespace {

// Works off pending layout at once instead of waiting for a frame. Tests call it after a change
// and before they read parts, skin states or bar contents, because setters may leave that work for
// the next validation.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

struct ViewTest : uitest::UiTest {
    // Declared before the stage, so it is constructed first and destroyed last; the stage lives
    // entirely within the clock's lifetime.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        // The base set-up runs first, then the doubles are registered, so both are in place before
        // a test body makes a frame or a navigator.
        UiTest::SetUp();
        rt::registerClasses<NavigatorDouble, FrameDouble>();
        stage->setStageSize(360, 640);
    }
    // Gives the view a title and an icon, which make two title elements, and both controls, which
    // make two navigation elements; the counts of 2 in the tests come from here. No action content
    // is set. The view is returned without a parent, so the caller can still change it before its
    // first validation.
    std::shared_ptr<View> screen(const QString& mode)
    {
        auto view = rt::make<View>();
        view->setActionBarMode(mode);
        view->setTitle(QStringLiteral("新闻"));
        view->setIcon(QStringLiteral("app:/logo.png"));
        view->setCollapsible(true);
        view->setCloseable(true);
        view->setWidth(360);
        view->setHeight(400);
        return view;
    }
    // A tap on a control (its own pointer handling is the toolkit button's, tested there).
    void click(tk::UIComponent& c) { c.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK)); }
};

// Looks at both sides of the same decision: what the view offers to a navigator's bar, and what
// its own bar holds. Content must turn up on one side at most, or a title would be shown twice.
TEST_F(ViewTest, ModesDecideWhichBarShowsTheView)
{
    // A fresh view is made for each mode, so generated parts left from the previous mode cannot
    // influence the result.
    for (const QString mode :
         {QStringLiteral("view"), QString(), QStringLiteral("navigator"), QStringLiteral("none")}) {
        const auto view = screen(mode);
        stage->addChild(view);
        validate();
        // The two flags exclude each other, and mode none sets neither: then the reads are empty
        // and the own bar is hidden as well. An empty mode counts as view.
        const bool navigatorShows = mode == View::NAVIGATOR;
        const bool ownShows = mode.isEmpty() || mode == View::VIEW;
        const std::string what = "mode '" + mode.toStdString() + "'";
        // The seven reads a navigator's bar makes.
        EXPECT_EQ(view->title(), navigatorShows ? QStringLiteral("新闻") : QString()) << what;
        EXPECT_EQ(view->titleContent().size(), navigatorShows ? 2u : 0u) << what;
        EXPECT_EQ(view->navigationContent().size(), navigatorShows ? 2u : 0u) << what;
        // Empty in all four modes because screen() sets no action content. The action layout below
        // is still handed out in navigator mode, so the layout does not depend on there being
        // content.
        EXPECT_TRUE(view->actionContent().empty()) << what;
        EXPECT_EQ(static_cast<bool>(view->titleLayout()), navigatorShows) << what;
        EXPECT_EQ(static_cast<bool>(view->navigationLayout()), navigatorShows) << what;
        EXPECT_EQ(static_cast<bool>(view->actionLayout()), navigatorShows) << what;

        const auto bar = view->actionBarPart();
        ASSERT_TRUE(bar) << what;
        EXPECT_EQ(bar->styleName().toString(), QStringLiteral("actionBar")) << what;
        // Visibility and layout are checked separately, since a bar that is merely invisible would
        // still take up its height.
        EXPECT_EQ(bar->visible(), ownShows) << what;
        EXPECT_EQ(bar->includeInLayout(), ownShows) << what;
        EXPECT_EQ(bar->title(), ownShows ? QStringLiteral("新闻") : QString()) << what;
        EXPECT_EQ(bar->titleContent().size(), ownShows ? 2u : 0u) << what;
        EXPECT_EQ(bar->navigationContent().size(), ownShows ? 2u : 0u) << what;
        EXPECT_TRUE(bar->actionContent().empty()) << what;
        EXPECT_EQ(static_cast<bool>(bar->titleLayout()), ownShows) << what;
        // A bar that is off has no icon, and the text of that null value is "null", not an empty
        // string.
        EXPECT_EQ(bar->icon().toString(), ownShows ? QStringLiteral("app:/logo.png") : QStringLiteral("null")) << what;
        // Taken off again so that the next mode's view stands on the stage alone.
        stage->removeChild(view);
    }
}

TEST_F(ViewTest, HidingTheOwnBarTakesItOutAtTheNextValidation)
{
    const auto view = screen(View::VIEW);
    stage->addChild(view);
    validate();
    // The part is fetched once and kept, so the checks below also require that hiding and showing
    // work on this same bar rather than on a replacement.
    const auto bar = view->actionBarPart();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->visible());

    view->setActionBarVisible(false);
    validate();
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(bar->includeInLayout());

    // Showing the bar again must restore its content too, hence the title check after the flags.
    view->setActionBarVisible(true);
    validate();
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->title(), QStringLiteral("新闻"));
}

TEST_F(ViewTest, GeneratedPartsTitleLabelAndLayouts)
{
    const auto view = screen(View::VIEW);
    view->setStyleName(QStringLiteral("news"));
    stage->addChild(view);
    validate();
    // The get accessor yields the generated elements themselves. In this mode titleContent() reads
    // empty, because the own bar shows them, so it could not be used here.
    const auto title = view->getTitleContent();
    ASSERT_EQ(title.size(), 2u);
    const auto icon = std::dynamic_pointer_cast<os::ui::control::Icon>(title[0]);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->maxWidth(), 32);
    EXPECT_EQ(icon->maxHeight(), 32);
    EXPECT_EQ(std::dynamic_pointer_cast<tk::Label>(title[1])->text(), QStringLiteral("新闻"));
    // The view's style name becomes the prefix of the bar's: news gives newsActionBar, while a
    // view without a style name gives plain actionBar, as the mode test expects.
    EXPECT_EQ(view->actionBarPart()->styleName().toString(), QStringLiteral("newsActionBar"));

    const auto navigation = view->getNavigationContent();
    ASSERT_EQ(navigation.size(), 2u);
    // The order is fixed, collapse before close, and the list holds the very controls that the
    // view exposes, not copies.
    EXPECT_EQ(navigation[0], view->collapseControl());
    EXPECT_EQ(navigation[1], view->closeControl());
    const auto glyph = [](const rt::Value& icon) { return icon.as<os::ui::control::Icon>()->text().toString(); };
    EXPECT_EQ(glyph(view->collapseIcon()), QString(QChar(0xF068)));
    EXPECT_EQ(glyph(view->closeIcon()), QString(QChar(0xF011)));
    EXPECT_EQ(view->collapseIcon().as<os::ui::control::Icon>()->fontFamily(), QStringLiteral("FontAwesome"));

    // Padding only for a part that had content at the layout's first read.
    const auto padding = [](const tk::LayoutBasePtr& l) {
        // The cast is unchecked, so this helper may be used for layouts known to be linear, such
        // as the generated ones here.
        return std::static_pointer_cast<tk::LinearLayout>(l)->paddingLeft();
    };
    // The title part had an icon and a label when its layout was first read, which gives 5. The
    // action part was still empty at that point, which gives 0, and the label added next comes too
    // late to alter it.
    EXPECT_EQ(padding(view->getTitleLayout()), 5);
    EXPECT_EQ(padding(view->getActionLayout()), 0);
    view->setActionContent({rt::make<tk::Label>()});
    EXPECT_EQ(padding(view->getActionLayout()), 0) << "made once, kept";

    // Built once: writing collapsible afterwards adds nothing.
    view->setCollapsible(false);
    EXPECT_EQ(view->getNavigationContent().size(), 2u);

    // Title and label fall back on each other; a write rebuilds the title content.
    auto plain = rt::make<View>();
    // The label is written on the controller and read as the view's title, so the fallback reaches
    // across both objects; the second view checks the opposite direction.
    plain->controller()->setLabel(QStringLiteral("标签"));
    EXPECT_EQ(plain->getTitle(), QStringLiteral("标签"));
    auto titled = rt::make<View>();
    titled->setTitle(QStringLiteral("标题"));
    EXPECT_EQ(titled->label(), QStringLiteral("标题"));
    const auto before = titled->getTitleContent();
    titled->setLabel(QStringLiteral("新"));
    // The elements are pointers and compare by identity. Changing the text inside the existing
    // label would leave the two lists equal and fail here.
    EXPECT_NE(titled->getTitleContent(), before);
}

TEST_F(ViewTest, UnderANavigatorInModeNoneOrNavigatorTheBarIsOff)
{
    const auto view = screen(View::VIEW);
    auto navigator = rt::make<NavigatorDouble>();
    view->setNavigator(navigator);
    // The view's own mode remains view throughout and the navigator's varies, so a hidden bar in
    // the first two rows shows that the navigator's mode overrules the view's.
    for (const auto& [mode, visible] : {std::pair{"none", false}, {"navigator", false}, {"view", true}, {"", true}}) {
        // Assigning the field tells the view nothing, so actionBarVisible() has to read the
        // navigator's mode anew on each call.
        navigator->mode = QString::fromLatin1(mode);
        EXPECT_EQ(view->actionBarVisible(), visible) << mode;
    }
    // The text passed to open() does not appear in the log, which holds the context; that arrived
    // as null, hence "openView:null". Both calls go through the navigator.
    view->open(QStringLiteral("d"));
    view->close();
    EXPECT_EQ(navigator->calls, (QStringList{"openView:null", "closeView"}));
}

TEST_F(ViewTest, TapsReachTheContentUnderTheEmptyCoverAndEditorGroups)
{
    const auto view = screen(View::NONE);
    auto button = rt::make<tk::UIComponent>();
    button->setWidth(80);
    button->setHeight(30);
    view->addElement(button);
    stage->addChild(view);
    // Lets the loop run first, because the button's global position is meaningful once layout has
    // placed it.
    clock.advance(100);
    int taps = 0;
    button->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([&](const rt::EventPtr&) { ++taps; }));
    // The middle of the 80 by 30 button, in its own coordinates, converted to the stage's.
    const QPointF at = button->localToGlobal(QPointF(40, 15));
    // Press and release go in at the stage and have to find their target by position. If a skin
    // part above the content took the pointer, the count would stay 0, which click() could not
    // reveal.
    stage->mouseDown(at.x(), at.y());
    stage->mouseUp(at.x(), at.y());
    EXPECT_EQ(taps, 1);
}

TEST_F(ViewTest, CollapseSwitchesTheSkinAndTheGlyph)
{
    const auto view = screen(View::VIEW);
    stage->addChild(view);
    validate();
    // Held over both clicks: collapsing changes this control's icon style and the skin's state,
    // but the control itself must go on working for the way back.
    const auto control = view->collapseControl();
    ASSERT_TRUE(control);
    click(*control);
    validate();
    EXPECT_TRUE(view->collapsed());
    EXPECT_EQ(view->skin()->currentState(), QStringLiteral("minimized"));
    // Strict equality means the control shows the same icon object that the view exposes, not
    // another icon with an equal glyph.
    EXPECT_TRUE(control->getStyle("icon").strictEquals(view->collapsedIcon()));
    EXPECT_EQ(view->collapsedIcon().as<os::ui::control::Icon>()->text().toString(), QString(QChar(0xF067)));
    // The second tap must return both the skin state and the original icon, so the pair of taps is
    // a full round trip.
    click(*control);
    validate();
    EXPECT_EQ(view->skin()->currentState(), QStringLiteral("normal"));
    EXPECT_TRUE(control->getStyle("icon").strictEquals(view->collapseIcon()));
}

TEST_F(ViewTest, CloseGoesToAListenerElseToTheViewManager)
{
    auto holder = rt::make<tk::Group>();
    stage->addChild(holder);
    int closeViews = 0;
    // Counts at the container, which lets the test tell a removal by the view manager (one event)
    // from a close that a listener took over (none).
    holder->addEventListener(os::ui::mvc::ViewManager::CLOSE_VIEW,
                             rt::Listener::function([&](const rt::EventPtr&) { ++closeViews; }));
    // Puts a new view into the same holder. The counter is not reset between the steps, so it is
    // expected to run 0, 1, 2.
    const auto place = [&] {
        const auto view = screen(View::VIEW);
        holder->addElement(view);
        validate();
        return view;
    };

    // A listener takes the close over: one ActionEvent, the view stays.
    auto view = place();
    std::vector<rt::EventPtr> heard;
    // Kept in a variable because removeEventListener further down needs the same listener that was
    // added.
    const auto record = rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e); });
    view->addEventListener("close", record);
    click(*view->closeControl());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(heard[0]));
    EXPECT_EQ(view->parent(), holder.get());
    EXPECT_EQ(closeViews, 0);

    // Without one the view manager closes it in its container.
    view->removeEventListener("close", record);
    // The same tap as before, now with no listener: this time the view loses its parent and the
    // holder hears one CLOSE_VIEW.
    click(*view->closeControl());
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(closeViews, 1);

    // A listener that closes again: one "close", one removal.
    view = place();
    heard.clear();
    // The lambda refers to the outer variable, which by now holds the second view. Its nested
    // close() runs while the first is still dispatching; a manager that announced the close again
    // would call this listener again and put more than one event in heard.
    view->addEventListener("close", rt::Listener::function([&](const rt::EventPtr& e) {
                               heard.push_back(e);
                               os::ui::Surface::viewManager()->close(rt::Value(view));
                           }));
    os::ui::Surface::viewManager()->close(rt::Value(view));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(view->parent(), nullptr);
    // Two calls to close() but one removal: the counter moves from 1 to 2, not to 3.
    EXPECT_EQ(closeViews, 2);
    // A view without an entry of its own is named by a new one, with its container.
    const auto named = std::static_pointer_cast<os::kernel::event::ActionEvent>(heard[0])
                           ->context()
                           .as<os::ui::navigation::INavigation>();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->view().as<View>(), view);
    EXPECT_EQ(named->target().as<tk::Group>(), holder);
}

TEST_F(ViewTest, LayerEntriesOpenInOrderOnce)
{
    auto factory = rt::make<os::ui::mvc::ViewFactory>();
    auto kinds = rt::make<rt::Dictionary>();
    // Maps the kind page to a runtime class name, so the factory can make a View where only the
    // kind is given.
    kinds->set(QStringLiteral("page"), QStringLiteral("os.ui.mvc.view::View"));
    factory->setTypes(rt::Value(kinds));
    os::ui::Surface::viewManager()->setViewFactory(factory);

    const auto view = screen(View::VIEW);
    // Gives the kind for layer views made from a bare uri text, since the text itself says nothing
    // about which class to use.
    view->controller()->metamodel().set(QStringLiteral("classifier"), QStringLiteral("page"));
    auto openedFirst = rt::make<View>();
    auto entry = rt::PlainObject::create({{"view", rt::Value(openedFirst)}});
    auto action = rt::make<os::ui::navigation::NavigationAction>(rt::Value(entry));
    // Entry and action refer to each other, so the entry is created first, the action is made for
    // it, and the entry then receives the action.
    entry->set(QStringLiteral("action"), rt::Value(action));
    auto entries = rt::make<rt::Array>();
    // Three forms in one list: a navigation that brings its view, a plain uri text, and a null
    // that must neither open something nor clear the group. The text comes second, so its view is
    // the one left at the end.
    entries->items() = {rt::Value(entry), QStringLiteral("second"), rt::Value::null()};
    view->setLayerUri(rt::Value(entries));
    // Written twice before the first validation; the layer must still end up with a single
    // element.
    view->setLayerUri(rt::Value(entries));
    stage->addChild(view);
    validate();
    // The text entry replaced what the navigation opened: each opening empties the group.
    const auto layer = view->partAs<tk::Group>(QStringLiteral("layerGroup"));
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->numElements(), 1);
    const auto second = std::dynamic_pointer_cast<View>(layer->getElementAt(0));
    ASSERT_TRUE(second) << "the uri text was opened after the navigation";
    EXPECT_NE(second, openedFirst);
    // The entry was created without a target. Finding the layer group there shows that the
    // navigation was opened and was told where to go.
    EXPECT_EQ(entry->get(QStringLiteral("target")).as<tk::Group>(), layer);
    EXPECT_EQ(second->percentWidth(), 100);

    // Opened once: a later pass opens nothing again.
    view->invalidateProperties();
    validate();
    EXPECT_EQ(layer->getElementAt(0), second);
}

TEST_F(ViewTest, FrameOpensItsViewElementsAndMakesThemBuildableAPassLater)
{
    auto factory = rt::make<os::ui::mvc::ViewFactory>();
    auto kinds = rt::make<rt::Dictionary>();
    kinds->set(QStringLiteral("page"), QStringLiteral("os.ui.mvc.view::View"));
    factory->setTypes(rt::Value(kinds));
    os::ui::Surface::viewManager()->setViewFactory(factory);

    auto frame = rt::make<FrameDouble>();
    const auto controller = std::dynamic_pointer_cast<os::ui::mvc::controller::FrameController>(frame->controller());
    ASSERT_TRUE(controller);
    // Three elements, the middle one without a factory. Its label 二 is missing from the expected
    // calls, so an element needs a factory to be opened.
    controller->metamodel().as<os::kernel::data::IXmlAware>()->setXML(uitest::xml(
        R"(<view name="f"><views><view factory="page" label="一"/><view label="二"/><view factory="page" label="三"/></views></view>)"));
    // Set before the children are opened, because they are expected to take over this mode from
    // the frame's controller.
    controller->setMode(QStringLiteral("build"));
    stage->addChild(frame);
    controller->updateChildViews();
    // Old views are closed before the new ones open, and the openings follow the order of the
    // elements. The label reaches the navigator as the context, which is why it shows in the log.
    EXPECT_EQ(frame->inner->calls, (QStringList{"closeAll", "openView:一", "openView:三"}));
    ASSERT_EQ(frame->inner->opened.size(), 2u);
    // Directly after opening, the children must not yet be buildable; that changes during the one
    // frame interval the clock advances next.
    for (const rt::Value& opened : frame->inner->opened)
        EXPECT_FALSE(opened.get("controller").as<os::ui::mvc::controller::Controller>()->buildable());
    clock.advance(rt::Loop::FRAME_INTERVAL);
    for (const rt::Value& opened : frame->inner->opened) {
        const auto child = opened.get("controller").as<os::ui::mvc::controller::Controller>();
        EXPECT_TRUE(child->buildable());
        EXPECT_EQ(child->mode(), QStringLiteral("build"));
        // Two views were opened, so whichever is not the first must carry the label of the third
        // element.
        EXPECT_EQ(child->label(), opened.as<View>() == frame->inner->opened[0].as<View>() ? QStringLiteral("一")
                                                                                          : QStringLiteral("三"));
    }
}

} // namespace
