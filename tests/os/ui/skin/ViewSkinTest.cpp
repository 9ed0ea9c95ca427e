// The view, page and frame skins: the parts and their order in each state,
// the parts made once and kept, the insets of the redraw and the styles the
// view passes on to its action bar.

#include "os/ui/skin/ViewSkin.h"

#include "os/kernel/core/Core.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/mvc/view/Page.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/skin/ActionBarSkin.h"
#include "os/ui/skin/FrameSkin.h"
#include "os/ui/skin/PageSkin.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

using os::ui::mvc::view::View;
using os::ui::skin::PageSkin;
using os::ui::skin::ViewSkin;

namespace {

// Setters only mark parts as stale, so the tests call this before they read a position, a size or
// a style. It runs the outstanding layout passes at once instead of waiting for a frame.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// The ids of a group's children, back to front.
QString ids(const tk::Group* group)
{
    // A null group gives the empty string. Elements that are not UIComponents are passed over, so
    // the expected strings in the tests name component parts only.
    QStringList out;
    if (group)
        for (int i = 0; i < group->numElements(); ++i)
            if (const auto c = std::dynamic_pointer_cast<tk::UIComponent>(group->getElementAt(i)))
                out << c->id();
    return out.join(u' ');
}

// Holds one stage of 360 by 640 on which each test puts its own screens. Members are destroyed in
// reverse order, so the stage and what hangs on it go before the clock.
struct ViewSkinTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    // Makes a screen of type T at a fixed 360 by 400, the numbers that the expected widths and
    // heights below are worked out from. The validation before the return gives the screen its
    // skin, so callers can cast `skin()` straight away. Screens made by repeated calls stay on the
    // stage together.
    template <class T = View>
    std::shared_ptr<T> screen()
    {
        auto view = rt::make<T>();
        view->setWidth(360);
        view->setHeight(400);
        stage->addChild(view);
        validate();
        return view;
    }
    // The view's skin in the state `state` (the view's mapping of its mode
    // and collapse onto the state is the view's own, tested with it).
    static void enter(View& view, const QString& state)
    {
        // Sets the state on the skin itself. The validation that follows is needed before the
        // children and alpha are compared.
        view.skin()->setCurrentState(state);
        validate();
    }
};

// Walks one skin through the table of states and compares, for each, the child ids of the skin and
// of its main group as one string, so both a missing part and a wrong order fail.
TEST_F(ViewSkinTest, EachStateShowsItsPartsInOrderAndKeepsThemWhileOff)
{
    const auto view = screen();
    auto* skin = dynamic_cast<ViewSkin*>(view->skin().get());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->states().size(), 8u);
    // One label in the head gives the loop something to count: the head must still hold 1 element
    // in "minimized" and "content", where it is not among the main group's children.
    view->setHeadContent({rt::make<tk::Label>()});
    validate();
    // Taken before the first change of state, so the pointer comparisons in the loop fail if a
    // part is built a second time.
    const auto head = skin->headGroup();
    const auto layer = skin->layerGroup();
    const auto container = skin->containerGroup();
    // One row per state: the ids expected in the skin, those in its main group, and the skin's
    // alpha.
    struct Row {
        const char* state;
        const char* skinParts;
        const char* mainParts;
        double alpha;
    } rows[] = {
        {"build", "decorator background layerGroup mainGroup coverGroup editorGroup editorBackground",
         "actionBar headGroup containerGroup footGroup", 1},
        {"normal", "decorator background layerGroup mainGroup coverGroup",
         "actionBar headGroup containerGroup footGroup", 1},
        {"disabled", "decorator background layerGroup mainGroup coverGroup",
         "actionBar headGroup containerGroup footGroup", 0.5},
        {"configure", "decorator background layerGroup mainGroup coverGroup",
         "actionBar headGroup containerGroup footGroup", 1},
        {"minimized", "decorator background mainGroup", "actionBar", 1},
        {"content", "decorator background layerGroup mainGroup coverGroup", "actionBar containerGroup", 1},
        {"view", "decorator background layerGroup mainGroup coverGroup", "actionBar headGroup containerGroup footGroup",
         1},
        {"page", "decorator background layerGroup mainGroup coverGroup", "actionBar headGroup containerGroup footGroup",
         1},
    };
    // The order of the rows matters, since each state is entered from the one before. "normal"
    // must drop the editor layers that "build" added, "configure" must bring alpha back from 0.5
    // to 1, and "content" must restore the layer and cover that "minimized" took out while the
    // head and foot stay away until "view".
    for (const Row& row : rows) {
        enter(*view, QString::fromLatin1(row.state));
        EXPECT_EQ(skin->currentState(), QString::fromLatin1(row.state));
        EXPECT_EQ(ids(skin), QString::fromLatin1(row.skinParts)) << row.state;
        EXPECT_EQ(ids(skin->mainGroup().get()), QString::fromLatin1(row.mainParts)) << row.state;
        EXPECT_DOUBLE_EQ(skin->alpha(), row.alpha) << row.state;
        // Parts come back as they were, content and all.
        EXPECT_EQ(skin->headGroup(), head);
        EXPECT_EQ(skin->layerGroup(), layer);
        EXPECT_EQ(skin->containerGroup(), container);
        EXPECT_EQ(head->numElements(), 1) << row.state;
    }
    // The body stays the view's content group, the home group over it.
    EXPECT_EQ(ids(container.get()), QStringLiteral("contentGroup homeGroup"));
}

// Compares the editor parts before, during and after the build state, to show that they are made
// on demand and then kept.
TEST_F(ViewSkinTest, EditorLayersAreMadeOnlyWhenFirstInBuild)
{
    const auto view = screen();
    auto* skin = dynamic_cast<ViewSkin*>(view->skin().get());
    // The screen has already been validated here, so neither making the skin nor its first layout
    // creates the editor parts.
    EXPECT_FALSE(skin->editorGroup());
    EXPECT_FALSE(skin->editorBackground());
    enter(*view, QStringLiteral("build"));
    const auto editor = skin->editorGroup();
    ASSERT_TRUE(editor);
    // The lookup by id and the getter must give the same object, or a host searching by name would
    // work on another group than the skin does.
    EXPECT_EQ(skin->findPart(QStringLiteral("editorGroup")), editor);
    enter(*view, QStringLiteral("normal"));
    // Leaving the state takes the group off its parent, but the skin still holds it and hands out
    // the same object.
    EXPECT_EQ(editor->parent(), nullptr);
    EXPECT_EQ(skin->editorGroup(), editor);
}

// Runs the same state table against a page and a frame, whose skins differ here only in the order
// in which they list their states.
TEST_F(ViewSkinTest, PageAndFrameStatesAddTheInnerGroupAndThreeAreas)
{
    // False makes a page and true a frame. Both are cast to View so that the rest of the loop
    // needs no template.
    for (const bool frame : {false, true}) {
        const std::shared_ptr<View> view = frame ? std::static_pointer_cast<View>(screen<os::ui::mvc::view::Frame>())
                                                 : std::static_pointer_cast<View>(screen<os::ui::mvc::view::Page>());
        // The frame's skin is reached through PageSkin too, so it has to remain convertible to
        // that type.
        auto* skin = dynamic_cast<PageSkin*>(view->skin().get());
        ASSERT_TRUE(skin);
        // The names are joined in list order, so a reordering fails as well as a missing state. A
        // page ends in "content view page", a frame in "page view content".
        QStringList order;
        for (const auto& state : skin->states())
            order << state->name();
        EXPECT_EQ(order.join(u' '),
                  frame ? QStringLiteral("normal disabled configure build minimized page view content")
                        : QStringLiteral("normal disabled configure build minimized content view page"));
        const auto inner = skin->innerGroup();
        // Unlike the plain view, "minimized" keeps all six children in the main group here.
        // "content" leaves the bar and the body, and "view" adds the inner group to those two.
        struct Row {
            const char* state;
            const char* skinParts;
            const char* mainParts;
        } rows[] = {
            {"normal", "decorator background layerGroup mainGroup coverGroup",
             "actionBar containerGroup innerGroup footGroup listGroup sideGroup"},
            {"minimized", "decorator background mainGroup",
             "actionBar containerGroup innerGroup footGroup listGroup sideGroup"},
            {"content", "decorator background layerGroup mainGroup coverGroup", "actionBar containerGroup"},
            {"view", "decorator background layerGroup mainGroup coverGroup", "actionBar containerGroup innerGroup"},
            {"build", "decorator background layerGroup mainGroup coverGroup editorGroup editorBackground",
             "actionBar containerGroup innerGroup footGroup listGroup sideGroup"},
            {"page", "decorator background layerGroup mainGroup coverGroup",
             "actionBar containerGroup innerGroup footGroup listGroup sideGroup"},
        };
        for (const Row& row : rows) {
            enter(*view, QString::fromLatin1(row.state));
            EXPECT_EQ(ids(skin), QString::fromLatin1(row.skinParts)) << row.state << frame;
            EXPECT_EQ(ids(skin->mainGroup().get()), QString::fromLatin1(row.mainParts)) << row.state << frame;
            // The same object in each state: the inner group is taken out for "content" and put
            // back for "view", not made again.
            EXPECT_EQ(skin->innerGroup(), inner);
        }
        // The head is the inner group's own, laid out on the skin's column and row.
        EXPECT_EQ(ids(inner.get()), QStringLiteral("headGroup"));
        EXPECT_TRUE(skin->column1());
        EXPECT_TRUE(skin->row1());
    }
}

// Gives a page a list 50 wide and follows how the body moves aside, while the side area, left
// empty, stays hidden.
TEST_F(ViewSkinTest, PageAreasSitBesideTheBodyAndTakeNoRoomEmpty)
{
    const auto page = screen<os::ui::mvc::view::Page>();
    auto* skin = dynamic_cast<PageSkin*>(page->skin().get());
    const auto body = skin->containerGroup();
    // With the areas empty the body starts at 0 and has the full 360.
    EXPECT_DOUBLE_EQ(body->x(), 0);
    EXPECT_DOUBLE_EQ(body->width(), 360);
    auto list = rt::make<tk::Label>();
    list->setWidth(50);
    page->setListContent({list});
    validate();
    EXPECT_TRUE(skin->listGroup()->visible());
    EXPECT_FALSE(skin->sideGroup()->visible());
    // The list was empty when its layout was first read: no margins.
    EXPECT_DOUBLE_EQ(skin->listGroup()->width(), 50);
    // The body starts where the list ends, at 50, and keeps the rest: 360 - 50 = 310.
    EXPECT_DOUBLE_EQ(body->x(), 50);
    EXPECT_DOUBLE_EQ(body->width(), 310);
    // List and body share their top edge, so the list stands beside the body and not above it.
    EXPECT_DOUBLE_EQ(skin->listGroup()->y(), body->y());
}

// A bar the page hides keeps its measured height; the body must not leave
// room for it.
TEST_F(ViewSkinTest, AHiddenPageBarTakesNoRoomAboveTheBody)
{
    const auto page = screen<os::ui::mvc::view::Page>();
    page->setTitle(QStringLiteral("Brevant"));
    validate();
    auto* skin = dynamic_cast<PageSkin*>(page->skin().get());
    // Read while the bar is shown, to prove that the body really was pushed down before the bar is
    // hidden.
    const double shown = skin->containerGroup()->y();
    EXPECT_GT(shown, 0) << "a shown bar sits above the body";
    page->setActionBarMode(View::NONE);
    validate();
    // Hiding must take the bar out of the layout, not just out of sight. The body then starts at 0
    // and gets the screen's full height of 400.
    EXPECT_FALSE(skin->actionBar()->includeInLayout());
    EXPECT_DOUBLE_EQ(skin->containerGroup()->y(), 0);
    EXPECT_DOUBLE_EQ(skin->containerGroup()->height(), 400);
}

// Turns on both outlines, then changes the border's weight while the view is collapsed, to show
// which layers a redraw reaches in each state.
TEST_F(ViewSkinTest, RedrawInsetsTheLayersByTheBorderAndDecorator)
{
    const auto view = screen();
    auto* skin = dynamic_cast<ViewSkin*>(view->skin().get());
    EXPECT_DOUBLE_EQ(skin->mainGroup()->x(), 0);
    view->setStyle("decoratorVisible", true);
    view->setStyle("borderVisible", true);
    validate();
    // Decorator and border take 1 each, so the layers start at 1 + 1 = 2 and lose that on both
    // sides: 360 - 2 * 2 = 356.
    for (const tk::GroupPtr& part : {skin->mainGroup(), skin->layerGroup(), skin->coverGroup()}) {
        EXPECT_DOUBLE_EQ(part->x(), 2) << part->id().toStdString();
        EXPECT_DOUBLE_EQ(part->y(), 2) << part->id().toStdString();
        EXPECT_DOUBLE_EQ(part->width(), 356) << part->id().toStdString();
    }
    // The background is inset by 1 only, half of what the layers get.
    EXPECT_DOUBLE_EQ(skin->background()->x(), 1);
    EXPECT_TRUE(skin->decorator()->visible());

    // Collapsed, the layer and cover are left where they were.
    enter(*view, QStringLiteral("minimized"));
    // The new inset is 1 + 3 = 4. The main group is still a child in "minimized" and takes it,
    // while the layer group keeps its 2 until "normal" brings it back.
    view->setStyle("borderWeight", 3);
    validate();
    EXPECT_DOUBLE_EQ(skin->mainGroup()->x(), 4);
    EXPECT_DOUBLE_EQ(skin->layerGroup()->x(), 2);
    enter(*view, QStringLiteral("normal"));
    EXPECT_DOUBLE_EQ(skin->layerGroup()->x(), 4);
    enter(*view, QStringLiteral("build"));
    // The editor background is first made here, after the weight changed, and must start with the
    // current inset of 4.
    EXPECT_DOUBLE_EQ(skin->editorBackground()->x(), 4);
}

// Sets styles on the view, reads them from the bar, then clears them on the view and reads the bar
// again.
TEST_F(ViewSkinTest, ActionBarStylesAreForwardedAndKept)
{
    const auto view = screen();
    auto* skin = dynamic_cast<ViewSkin*>(view->skin().get());
    const auto& bar = *skin->actionBar();
    // Reads the bar's value as it stands. Comparing with `strictEquals` keeps false or 0 from
    // passing for an unset style.
    const auto own = [&bar](const char* name) { return bar.getStyle(QString::fromLatin1(name)); };
    // No styles: "lineVisible" false and nothing else.
    EXPECT_TRUE(own("lineVisible").strictEquals(rt::Value(false)));
    EXPECT_TRUE(own("titleColor").isUndefined() || own("titleColor").isNull());

    // A view style, its value and the name it has on the bar. The "actionBar" prefix is dropped on
    // the way, so "actionBarCornerRadius" arrives as "cornerRadius". The title colour is 0 on
    // purpose: black must count as set.
    struct Row {
        const char* viewStyle;
        rt::Value value;
        const char* barStyle;
    } rows[] = {
        {"lineWeight", 2, "lineWeight"},
        {"lineColor", 0x102030, "lineColor"},
        {"statusBarHeight", 20, "statusBarHeight"},
        {"titleColor", 0, "titleColor"},
        {"titleFontSize", 18, "titleFontSize"},
        {"actionBarBackgroundColor", 0xECEAEB, "backgroundColor"},
        {"actionBarBackgroundAlpha", 0.5, "backgroundAlpha"},
        {"actionBarBackgroundImage", QStringLiteral("app:/bar.png"), "backgroundImage"},
        {"actionBarBackgroundImageFillMode", QStringLiteral("repeat"), "backgroundImageFillMode"},
        {"actionBarCornerRadius", 4, "cornerRadius"},
    };
    // Kept out of the table because it behaves differently: once cleared on the view it turns
    // false on the bar, where the table's values stay.
    view->setStyle("lineVisible", true);
    for (const Row& row : rows)
        view->setStyle(QString::fromLatin1(row.viewStyle), row.value);
    validate();
    EXPECT_TRUE(own("lineVisible").strictEquals(rt::Value(true)));
    for (const Row& row : rows)
        EXPECT_TRUE(own(row.barStyle).strictEquals(row.value)) << row.barStyle;

    // Removed from the view, the values stay on the bar; the line goes.
    for (const Row& row : rows)
        view->clearStyle(QString::fromLatin1(row.viewStyle));
    view->clearStyle("lineVisible");
    // A text that is no number must not replace the colour passed on earlier; the loop below still
    // expects 0.
    view->setStyle("titleColor", QStringLiteral("not a number"));
    // Asks for a redraw explicitly, so that unchanged values mean the skin kept them and not that
    // it did not run.
    skin->invalidateDisplayList();
    validate();
    EXPECT_TRUE(own("lineVisible").strictEquals(rt::Value(false)));
    for (const Row& row : rows)
        EXPECT_TRUE(own(row.barStyle).strictEquals(row.value)) << row.barStyle;
}

// Tests the bar on its own, without a view around it, and lets a test switch the operating system.
struct ActionBarSkinTest : ViewSkinTest {
    // Read while the fixture is built, before the test body can change it. The member may share
    // its name with the namespace because a name in front of `::` is not looked up among
    // variables.
    const QString os = os::kernel::core::Core::os();
    void TearDown() override
    {
        // The operating system is global state; without this the last value set would leak into
        // later tests.
        os::kernel::core::Core::setOs(os);
        ViewSkinTest::TearDown();
    }
    // The bar gets a width but no height, so its height is the measured one and the tests can
    // watch it grow. It is validated before the return so that its skin exists.
    std::shared_ptr<os::ui::mvc::view::ActionBar> bar()
    {
        auto made = rt::make<os::ui::mvc::view::ActionBar>();
        made->setTitleContent({rt::make<tk::Label>()});
        made->setWidth(360);
        stage->addChild(made);
        validate();
        return made;
    }
    // A cast to a reference throws on the wrong skin type, which fails the test instead of going
    // on with a null pointer.
    static os::ui::skin::ActionBarSkin& skinOf(os::ui::mvc::view::ActionBar& bar)
    {
        return dynamic_cast<os::ui::skin::ActionBarSkin&>(*bar.skin());
    }
};

TEST_F(ActionBarSkinTest, TheContentGroupTakesTheInsetsAndOnIOSTheStatusBarAsItsTop)
{
    // The expected left and top with a border of 1 and a status bar of 20. On iOS the 20 replaces
    // the border's inset at the top instead of adding to it, so the top is 20 and not 21.
    struct Row {
        QString os;
        double left, top;
    } rows[] = {{os::kernel::core::Core::IOS, 1, 20}, {os::kernel::core::Core::ANDROID, 1, 1}};
    for (const Row& row : rows) {
        // Set before the bar is made, so the first layout already runs under this system.
        os::kernel::core::Core::setOs(row.os);
        const auto b = bar();
        b->setStyle("borderVisible", true);
        b->setStyle("statusBarHeight", 20);
        b->skin()->invalidateDisplayList();
        validate();
        auto& skin = skinOf(*b);
        const auto& content = *skin.contentGroup();
        EXPECT_DOUBLE_EQ(content.x(), row.left) << row.os.toStdString();
        EXPECT_DOUBLE_EQ(content.y(), row.top) << row.os.toStdString();
        EXPECT_DOUBLE_EQ(content.width(), 358) << row.os.toStdString();
        // The width loses the border on both sides, 360 - 2 = 358. At the bottom only the border
        // counts, under both systems.
        EXPECT_DOUBLE_EQ(content.y() + content.height(), b->height() - 1) << row.os.toStdString();
        // The background runs behind the status bar.
        EXPECT_DOUBLE_EQ(skin.background()->y(), 0) << row.os.toStdString();
        EXPECT_DOUBLE_EQ(skin.background()->height(), b->height()) << row.os.toStdString();
    }
}

TEST_F(ActionBarSkinTest, TheLineShowsOnlyWhileAskedAndTheTitleTakesItsStyles)
{
    const auto b = bar();
    auto& skin = skinOf(*b);
    // The height without a line, the base for the comparison further down.
    const double plain = b->height();
    b->setStyle("lineColor", 0xFF0000);
    b->skin()->invalidateDisplayList();
    validate();
    EXPECT_FALSE(skin.line()->visible());
    EXPECT_FALSE(skin.line()->includeInLayout());
    EXPECT_EQ(skin.lineStroke()->color(), os::ui::skin::ActionBarSkin::LINE_COLOR) << "not applied while hidden";

    // Cleared before the line is shown, so the stroke meets a visible line with no colour style
    // and must keep its default.
    b->clearStyle("lineColor");
    b->setStyle("lineVisible", true);
    b->setStyle("lineWeight", 2);
    b->setStyle("titleColor", 0);
    b->setStyle("titleFontSize", 20);
    // The size is invalidated, not just the drawing, because the line adds to the bar's measured
    // height.
    b->skin()->invalidateSize();
    validate();
    EXPECT_TRUE(skin.line()->visible());
    EXPECT_EQ(skin.lineStroke()->weight(), 2);
    EXPECT_EQ(skin.lineStroke()->color(), os::ui::skin::ActionBarSkin::LINE_COLOR) << "kept while unset";
    EXPECT_DOUBLE_EQ(b->height(), plain + 2) << "the line has its own room";
    // The line lies along the bottom edge, its top 2 above the bar's height, which is its weight.
    EXPECT_DOUBLE_EQ(skin.line()->y(), b->height() - 2);
    // A bare pointer taken from a temporary; it stays usable because the skin keeps the part
    // alive.
    const auto title = skin.findPart(QStringLiteral("titleGroup")).get();
    ASSERT_TRUE(title);
    const auto& group = dynamic_cast<tk::UIComponent&>(*title);
    EXPECT_TRUE(group.getStyle("color").strictEquals(rt::Value(0))) << "black is a colour";
    EXPECT_TRUE(group.getStyle("fontSize").strictEquals(rt::Value(20)));

    b->setEnabled(false);
    validate();
    EXPECT_DOUBLE_EQ(skin.alpha(), 0.5);
}

} // namespace
