/*
 * Checks how a navigation list fills itself from a uri, opens its entries and shows them in rows,
 * and how the navigation bar and the screen around it behave. The fixture's entries carry an
 * action that appends label and target to one log, so a test prepares entries, causes an opening
 * by a tap, an event or the auto flag, and compares the log. Rows and automatic openings come
 * about during frames, so a test runs frame() before it reads rows or taps them. The log keeps
 * growing until a test clears it.
 */
#include "os/ui/navigation/NavigationList.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/container/Panel.h"
#include "os/ui/control/Button.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/navigation/NavigationBar.h"
#include "os/ui/navigation/NavigationBarItemRenderer.h"
#include "os/ui/navigation/NavigationListItemRenderer.h"
#include "os/ui/navigation/NavigationView.h"
#include "os/ui/skin/PanelSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/lists/DataGroup.h"

namespace {

using namespace uitest;
using os::kernel::event::ActionEvent;
using os::ui::mvc::ApplicationController;
using os::ui::navigation::Navigation;
using os::ui::navigation::NavigationBar;
using os::ui::navigation::NavigationBarItemRenderer;
using os::ui::navigation::NavigationList;
using os::ui::navigation::NavigationListItemRenderer;
using os::ui::navigation::NavigationPtr;
using os::ui::navigation::NavigationView;

// The uri menu stands for the children of the navigation with that name, so a list filled from it
// shows 城市新闻 and 直播. Picking up the other group by mistake would show x.
const QString MENU = QStringLiteral("<application><navigations>"
                                    "<navigation name=\"menu\">"
                                    "<navigation name=\"news\" label=\"城市新闻\"/>"
                                    "<navigation name=\"live\" label=\"直播\"/>"
                                    "</navigation>"
                                    "<navigation name=\"other\"><navigation name=\"x\" label=\"x\"/></navigation>"
                                    "</navigations></application>");

rt::IListPtr listOf(const std::vector<rt::Value>& items)
{
    return rt::ArrayList::create(rt::Array::create(rt::ValueList(items.begin(), items.end())));
}

// A null list gives an empty result instead of a crash, so an unfilled provider fails a comparison
// normally. The items themselves must be Navigation objects, because the cast result is used
// directly.
QStringList labels(const rt::IListPtr& items)
{
    QStringList out;
    for (int i = 0; items && i < items->length(); ++i)
        out << items->getItemAt(i).as<Navigation>()->label();
    return out;
}

struct NavigationListTest : ControllerTest {
    // The openings, as "label:target" at the moment each entry's action runs.
    QStringList opened;

    // Makes an entry that reports its own opening. Without a target it starts with null, which
    // leaves room for the list to supply its own.
    NavigationPtr entry(const QString& label, const rt::Value& target = rt::Value::null(), bool autoOpen = false)
    {
        auto made = rt::make<Navigation>();
        made->setLabel(label);
        made->setTarget(target);
        made->setAuto(autoOpen);
        auto action = rt::make<os::kernel::action::Action>();
        // The entry holds the action and the action holds the listener. A strong pointer back to
        // the entry would close that circle and keep all three alive.
        const std::weak_ptr<Navigation> weak = made;
        action->addEventListener(QStringLiteral("execute"), rt::Listener::function([this, weak](const rt::EventPtr&) {
                                     const auto e = weak.lock();
                                     // The target is read when the action runs, not when the entry
                                     // is made. An entry created without one therefore logs
                                     // "bare:main" if the list has set it by then, and "b:null" if
                                     // nobody did.
                                     opened << e->label() + u':' + e->target().toString();
                                 }));
        made->setAction(action);
        return made;
    }
    // Fixes the size at 300 by 400 and runs one frame, so the rows exist on return. Without items
    // the list stays empty, which is enough for tests that dispatch events at it.
    template <class List = NavigationList>
    std::shared_ptr<List> shown(const rt::IListPtr& items = nullptr)
    {
        auto list = rt::make<List>();
        list->setWidth(300);
        list->setHeight(400);
        if (items)
            list->setDataProvider(items);
        stage->addChild(list);
        frame();
        return list;
    }
    // Collects the rows that currently have a renderer. One of another class comes out as a null
    // pointer and still takes its place, so the size counts renderers and callers check the
    // pointer before using it.
    template <class Row>
    static std::vector<std::shared_ptr<Row>> rows(const NavigationList& list)
    {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& [index, row] : list.dataGroup()->activeRenderers())
            out.push_back(std::dynamic_pointer_cast<Row>(row));
        return out;
    }
    // Presses and releases at the middle of the object through the stage, so the object must be
    // laid out and not covered at that point. A target 300 wide and 40 high is hit at 150, 20 of
    // its own coordinates.
    void tap(const tk::DisplayObject& object)
    {
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseDown(centre.x(), centre.y());
        stage->mouseUp(centre.x(), centre.y());
    }
    // Loads the menu but completes no phase, so a test can look at its lists before the model is
    // there.
    std::shared_ptr<ApplicationController> application()
    {
        auto app = rt::make<ApplicationController>();
        app->applicationMetamodel()->setXML(xml(MENU));
        return app;
    }
    // Runs the three phases in order, the model last. A test that needs just another model, as
    // after a sign-in, calls completeApplicationModel() by itself.
    static void completeAll(ApplicationController& app)
    {
        app.completeApplication();
        app.completeApplicationContext();
        app.completeApplicationModel();
    }
};

TEST_F(NavigationListTest, FillsFromItsUriOnTheFirstModelUnlessItHasAProvider)
{
    const auto app = application();
    // Unlike shown(), this sets the uri, and a given provider, before the list reaches the stage,
    // so both are known when the list first meets the application's phases.
    const auto made = [this](const char* uri, const rt::IListPtr& given = nullptr) {
        auto list = rt::make<NavigationList>();
        list->setUri(rt::Value(QString::fromUtf8(uri)));
        if (given)
            list->setDataProvider(given);
        stage->addChild(list);
        frame();
        return list;
    };
    const rt::IListPtr given = listOf({rt::toValue(entry(QStringLiteral("given")))});
    const auto early = made("menu");
    // Has a uri as well as a provider. The provider must win, and the check further down asks for
    // the same list object, not merely for equal entries.
    const auto kept = made("menu", given);
    const auto unaddressed = made("");
    EXPECT_FALSE(early->dataProvider()) << "nothing before the model";

    completeAll(*app);
    EXPECT_EQ(labels(early->dataProvider()), QStringList({"城市新闻", "直播"}));
    EXPECT_EQ(kept->dataProvider(), given);
    EXPECT_FALSE(unaddressed->dataProvider());
    const auto late = made("menu");
    EXPECT_EQ(labels(late->dataProvider()), QStringList({"城市新闻", "直播"})) << "the passed phase is replayed";

    // A later model (a sign-in) refills nothing.
    const rt::IListPtr before = early->dataProvider();
    // The new document has the same group with other content, so a list that did refill would show
    // "new".
    app->applicationMetamodel()->setXML(xml(
        QStringLiteral("<application><navigations><navigation name=\"menu\"><navigation label=\"new\"/></navigation>"
                       "</navigations></application>")));
    app->completeApplicationModel();
    // Compares the object, so even a refill with the same entries would be noticed.
    EXPECT_EQ(early->dataProvider(), before);
    EXPECT_FALSE(unaddressed->dataProvider());
}

TEST_F(NavigationListTest, AutoEntriesOpenOnceAFrameAfterCreationIntoTheirOwnOrTheListsTarget)
{
    // One entry has a target of its own and the next has none; the list's target must fill the gap
    // but not replace side.
    const auto own = entry(QStringLiteral("own"), rt::Value(QStringLiteral("side")), true);
    const auto bare = entry(QStringLiteral("bare"), rt::Value::null(), true);
    const auto plain = entry(QStringLiteral("plain"));
    // An auto child is the nested list's: it opens on a tap only.
    own->children()->addItem(rt::toValue(entry(QStringLiteral("child"), rt::Value::null(), true)));

    auto list = rt::make<NavigationList>();
    // Set before the list goes on the stage, because the automatic openings use it as soon as they
    // run.
    list->setTarget(rt::Value(QStringLiteral("main")));
    list->setDataProvider(listOf({rt::toValue(own), rt::toValue(bare), rt::toValue(plain)}));
    stage->addChild(list);
    EXPECT_TRUE(opened.isEmpty()) << "nothing before the list is created";
    // More frames than the opening needs: if it were repeated in a later one, the log would hold
    // an entry twice. The missing "plain" and "child" show which entries are left alone.
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(opened, QStringList({"own:side", "bare:main"}));
    EXPECT_EQ(bare->target().toString(), QStringLiteral("main")) << "the entry keeps the list's target";
    EXPECT_EQ(own->target().toString(), QStringLiteral("side"));

    // Entries that arrive after that frame are not opened by themselves.
    opened.clear();
    list->setDataProvider(listOf({rt::toValue(entry(QStringLiteral("late"), rt::Value::null(), true))}));
    frame();
    frame();
    EXPECT_TRUE(opened.isEmpty());

    // A list gone before its frame opens nothing.
    auto gone = rt::make<NavigationList>();
    gone->setDataProvider(listOf({rt::toValue(entry(QStringLiteral("gone"), rt::Value::null(), true))}));
    stage->addChild(gone);
    // Validates the list at once, so it is fully created while its opening still waits for the
    // next frame; it is then removed in between.
    gone->validateNow();
    stage->removeChild(gone);
    const std::weak_ptr<NavigationList> watched = gone;
    // Drops the test's own reference, which leaves the weak pointer to tell whether something else
    // still holds the list.
    gone.reset();
    frame();
    // A waiting opening may not keep the removed list alive beyond its frame, in addition to
    // opening nothing.
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NavigationListTest, AnItemClickOpensEntriesOnly)
{
    const auto list = shown();
    list->setTarget(rt::Value(QStringLiteral("main")));
    const auto open = entry(QStringLiteral("open"));
    struct Case {
        const char* name;
        rt::Value data;
        QStringList opened;
    };
    // The order matters for the first two: the first opening writes main into the entry, so the
    // second starts with a target already present. The remaining three carry data that is no
    // entry, and a matching label or text must not be enough.
    const std::vector<Case> cases = {
        {"an entry", rt::toValue(open), {"open:main"}},
        {"the same entry again, with the target it kept", rt::toValue(open), {"open:main"}},
        {"a plain object with a label",
         rt::Value(rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("x")}})),
         {}},
        {"a text", rt::Value(QStringLiteral("open")), {}},
        {"null", rt::Value::null(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One log serves all cases, so it is emptied before each dispatch.
        opened.clear();
        list->dispatchEvent(rt::makeEvent<ActionEvent>(NavigationList::ITEM_CLICK, c.data));
        EXPECT_EQ(opened, c.opened);
    }
    // An event of another kind carries no entry.
    opened.clear();
    // Same event type but a plain event class, so the list has to check the class before it asks
    // for an item.
    list->dispatchEvent(rt::makeEvent<rt::Event>(NavigationList::ITEM_CLICK));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NavigationListTest, ATapOnARowsTitleBarOpensItsEntryOnceThroughTheListThatShowsIt)
{
    const auto parent = entry(QStringLiteral("parent"));
    const auto child = entry(QStringLiteral("child"));
    parent->children()->addItem(rt::toValue(child));
    const auto list = shown(listOf({rt::toValue(parent)}));
    list->setTarget(rt::Value(QStringLiteral("main")));
    frame();
    const auto row = rows<NavigationListItemRenderer>(*list).at(0);
    ASSERT_TRUE(row);
    // A cast to a reference throws when the skin is of another class, so the test fails here
    // instead of going on with a wrong part.
    const auto& skin = dynamic_cast<const os::ui::skin::PanelSkin&>(*row->panel()->skin());
    tap(*skin.titleBarGroup());
    EXPECT_EQ(opened, QStringList({"parent:main"}));

    opened.clear();
    // The child row can be tapped once its parent's panel is open and a frame has laid out the
    // nested list.
    row->panel()->setCollapsed(false);
    frame();
    const auto nested = rows<NavigationListItemRenderer>(*row->list()).at(0);
    ASSERT_TRUE(nested);
    // The nested list sits inside a row of the outer one. If both opened the entry, the log would
    // hold "child:main" twice. The nested list was given no target here, so main has to come from
    // the owner.
    tap(*dynamic_cast<const os::ui::skin::PanelSkin&>(*nested->panel()->skin()).titleBarGroup());
    EXPECT_EQ(opened, QStringList({"child:main"})) << "the nested list opens it into the owner's target, once";
}

TEST_F(NavigationListTest, ChildrenShowWhileTheLevelIsBelowTheDepth)
{
    struct Case {
        // Unsigned, so the rule has to be a comparison: for level 3 and depth 1, depth minus level
        // would wrap round to a huge value rather than fall below zero.
        std::uint32_t level;
        std::uint32_t depth;
        bool children;
        bool visible;
    };
    // Children are visible when the entry has some and the level is less than the depth. Level 0
    // with depth 1 passes, 1 with 1 does not, 1 with 2 passes again, and 0 with 0 hides children
    // that do exist.
    const std::vector<Case> cases = {
        {0, 1, true, true},   {1, 1, true, false}, {0, 1, false, false},
        {3, 1, false, false}, {1, 2, true, true},  {0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " depth " << c.depth << " children " << c.children);
        const auto parent = entry(QStringLiteral("p"));
        if (c.children)
            parent->children()->addItem(rt::toValue(entry(QStringLiteral("c"))));
        auto list = rt::make<NavigationList>();
        // Level, depth and indent are set before the provider and the stage, so the first rows are
        // already made with them.
        list->setNavigationLevel(c.level);
        list->setNavigationDepth(c.depth);
        list->setIndent(10);
        list->setWidth(300);
        list->setHeight(400);
        list->setDataProvider(listOf({rt::toValue(parent)}));
        stage->addChild(list);
        frame();
        const auto row = rows<NavigationListItemRenderer>(*list).at(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->childrenVisible(), c.visible);
        EXPECT_EQ(row->list()->visible(), c.visible);
        // The indent grows with the level alone, whether children show or not: level 3 with an
        // indent of 10 gives 30, level 0 gives 0.
        EXPECT_EQ(row->panel()->getStyle(QStringLiteral("titleBarIndent")).toNumber(), c.level * 10.0);
        if (c.visible) {
            EXPECT_EQ(labels(row->list()->dataProvider()), QStringList{"c"});
            // The nested list continues one level down with the same depth and indent. From level
            // 1 and depth 2 it gets level 2, and 2 is not below 2, so its own rows would show no
            // further children.
            EXPECT_EQ(row->list()->navigationLevel(), c.level + 1);
            EXPECT_EQ(row->list()->navigationDepth(), c.depth);
            EXPECT_EQ(row->list()->indent(), 10u);
        } else {
            // Hidden children are not even handed to the nested list, so no rows are made for
            // them.
            EXPECT_FALSE(row->list()->dataProvider());
        }
        // A recycled row with a leaf hides the children again.
        row->setData(rt::toValue(entry(QStringLiteral("leaf"))));
        frame();
        EXPECT_FALSE(row->childrenVisible());
        EXPECT_FALSE(row->list()->visible());
        stage->removeChild(list);
    }
}

TEST_F(NavigationListTest, TheListsItemStylesColourTheTitleBarOnlyWhenTheyAreNumbers)
{
    struct Case {
        const char* name;
        rt::Value color;
        rt::Value alpha;
        double shownColor;
        double shownAlpha;
    };
    // The wrong-typed case uses true and the text "0.5", both of which could be converted to
    // numbers. They must be ignored all the same, leaving the panel's colour and its alpha of
    // 0.25.
    const std::vector<Case> cases = {
        {"numbers", rt::Value(0xCC0000u), rt::Value(0.5), double(0xCC0000u), 0.5},
        {"unset: the panel's own", rt::Value(), rt::Value(), double(0x00AA00u), 0.25},
        {"no numbers: the panel's own", rt::Value(true), rt::Value(QStringLiteral("0.5")), double(0x00AA00u), 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = shown(listOf({rt::toValue(entry(QStringLiteral("a")))}));
        const auto row = rows<NavigationListItemRenderer>(*list).at(0);
        // These values on the panel are the fallback. They are set before the list's styles, so
        // the numeric case must overwrite them and the other two must leave them alone.
        row->panel()->setStyle(QStringLiteral("titleBarBackgroundColor"), 0x00AA00u);
        row->panel()->setStyle(QStringLiteral("titleBarBackgroundAlpha"), 0.25);
        // An undefined value means the style is not written at all, which differs from writing a
        // value of the wrong type.
        if (!c.color.isUndefined())
            list->setStyle(QStringLiteral("itemBackgroundColor"), c.color);
        if (!c.alpha.isUndefined())
            list->setStyle(QStringLiteral("itemBackgroundAlpha"), c.alpha);
        // Marks the row as needing a redraw, so the next frame takes over the list's styles before
        // they are compared.
        row->invalidateDisplayList();
        frame();
        EXPECT_EQ(row->panel()->getStyle(QStringLiteral("titleBarBackgroundColor")).toNumber(), c.shownColor);
        EXPECT_EQ(row->panel()->getStyle(QStringLiteral("titleBarBackgroundAlpha")).toNumber(), c.shownAlpha);
        stage->removeChild(list);
    }
}

TEST_F(NavigationListTest, ARowShowsItsEntryInThePanelAndFillsItsList)
{
    const auto parent = entry(QStringLiteral("城市新闻"));
    parent->setBadge(rt::Value(3));
    parent->setIcon(rt::Value(QStringLiteral("news.png")));
    const auto list = shown(listOf({rt::toValue(parent)}));
    const auto row = rows<NavigationListItemRenderer>(*list).at(0);
    EXPECT_EQ(row->panel()->title(), QStringLiteral("城市新闻"));
    // The badge was set as the number 3 and arrives in the panel as text.
    EXPECT_EQ(row->panel()->badge(), QStringLiteral("3"));
    EXPECT_EQ(row->panel()->icon().toString(), QStringLiteral("news.png"));
    EXPECT_EQ(row->width(), 300) << "the row spans the list";
    EXPECT_FALSE(row->autoDrawBackground());
    EXPECT_EQ(row->navigationList(), list);

    // The owner read and written as a navigation list.
    EventLog events(*row, {"propertyChange"});
    auto other = rt::make<NavigationList>();
    row->setNavigationList(other);
    // Writing the same list again must raise no second event; the expected log has a single line
    // for the two calls.
    row->setNavigationList(other);
    EXPECT_EQ(row->navigationList(), other);
    EXPECT_EQ(events.lines, QStringList{"propertyChange:navigationList"});
    // The owner may be another kind of list. navigationList() then gives null instead of a pointer
    // of the wrong type.
    row->setOwner(rt::make<os::ui::mvc::view::CollectionList>());
    EXPECT_FALSE(row->navigationList()) << "a plain list is no navigation list";
}

TEST_F(NavigationListTest, ABarsButtonsShowLabelAndIconAsItsStylesSayAndOpenOnATap)
{
    struct Case {
        const char* name;
        rt::Value labelVisible;
        rt::Value iconVisible;
        const char* label;
        bool icon;
    };
    // An unset style counts as true: the label or the icon disappears only when its style is
    // explicitly false.
    const std::vector<Case> cases = {
        {"both unset", rt::Value(), rt::Value(), "直播", true},
        {"both true", rt::Value(true), rt::Value(true), "直播", true},
        {"labels off: icons only", rt::Value(false), rt::Value(), "", true},
        {"icons off", rt::Value(), rt::Value(false), "直播", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = rt::make<NavigationBar>();
        // Styles are written before the bar gets its provider and its first frame, so the button
        // is built with them from the start.
        if (!c.labelVisible.isUndefined())
            bar->setStyle(QStringLiteral("labelVisible"), c.labelVisible);
        if (!c.iconVisible.isUndefined())
            bar->setStyle(QStringLiteral("iconVisible"), c.iconVisible);
        const auto live = entry(QStringLiteral("直播"));
        live->setIcon(rt::Value(QStringLiteral("live.png")));
        bar->setDataProvider(listOf({rt::toValue(live)}));
        bar->setWidth(300);
        bar->setHeight(100);
        bar->setTarget(rt::Value(QStringLiteral("main")));
        stage->addChild(bar);
        frame();
        const auto row = rows<NavigationBarItemRenderer>(*bar).at(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->navigationBar(), bar);
        EXPECT_TRUE(row->autoDrawBackground());
        EXPECT_EQ(row->currentState(), QStringLiteral("normal"));
        EXPECT_EQ(row->button()->label(), QString::fromUtf8(c.label));
        // With icons off the button has no icon style at all, and the text of an undefined value
        // is "undefined".
        EXPECT_EQ(row->button()->getStyle(QStringLiteral("icon")).toString(),
                  c.icon ? QStringLiteral("live.png") : QStringLiteral("undefined"));

        opened.clear();
        tap(*row->button());
        // The opening is logged and the row selected by the tap, but the row's state is read after
        // a frame so that it has had time to follow.
        frame();
        EXPECT_EQ(opened, QStringList{"直播:main"});
        EXPECT_EQ(row->currentState(), QStringLiteral("selected")) << "the tap selects the row too";
        stage->removeChild(bar);
    }
}

TEST_F(NavigationListTest, ANavigationViewIsAFullScreenWithTheBarAtItsHead)
{
    auto view = rt::make<NavigationView>();
    EXPECT_EQ(view->percentWidth(), 100);
    EXPECT_EQ(view->percentHeight(), 100);
    EXPECT_FALSE(view->actionBarVisible());
    ASSERT_TRUE(view->navigationBar());
    ASSERT_EQ(view->headContent().size(), 1u);
    // The head holds the same bar that navigationBar() returns, so filling the bar through that
    // accessor changes what the screen shows.
    EXPECT_EQ(std::dynamic_pointer_cast<NavigationBar>(view->headContent().front()), view->navigationBar());

    view->navigationBar()->setDataProvider(
        listOf({rt::toValue(entry(QStringLiteral("a"))), rt::toValue(entry(QStringLiteral("b")))}));
    // The provider is set first and two frames follow, so both the bar in the head and the buttons
    // inside it have their places before positions are compared.
    stage->addChild(view);
    frame();
    frame();
    const auto bar = view->navigationBar();
    // The test gives neither the view nor the bar a width, so this one comes from the layout of
    // the screen.
    EXPECT_GT(bar->width(), 300) << "across the head";
    const auto buttons = rows<NavigationBarItemRenderer>(*bar);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_LT(buttons[0]->x(), buttons[1]->x()) << "in a row";
    tap(*buttons[1]->button());
    // Neither the entry nor the bar has a target, so the entry still opens, with null in the log.
    EXPECT_EQ(opened, QStringList{"b:null"});
}

} // namespace
