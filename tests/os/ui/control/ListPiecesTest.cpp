// The small list pieces: tiles and their colours and taps, the scroll
// reporting layout, item menus and their arrow, the long-press controller
// on the test clock, and the chat bubble's sides.

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/ItemMenuList.h"
#include "os/ui/control/ItemMenuListSkin.h"
#include "os/ui/control/MessageBackground.h"
#include "os/ui/control/MyVerticallayout.h"
#include "os/ui/control/PopUpItemMenu.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "os/ui/control/PressController.h"
#include "os/ui/control/TileList.h"
#include "os/ui/control/TileListItemRenderer.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/TileLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"

#include <variant>

namespace {

using namespace os::ui::control;

// Runs the pending layout work at once. These tests render no frames, so sizes, skins and item
// renderers are read only after a call to this.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// An undefined colour leaves the backgroundColor key out altogether, but the item still has a
// context object. That is the "no colour given" case of the tile tests.
rt::Value tileItem(const QString& name, const rt::Value& color)
{
    auto context = rt::PlainObject::create();
    if (!color.isUndefined())
        context->set(QStringLiteral("backgroundColor"), color);
    return rt::Value(rt::PlainObject::create({{"label", name}, {"context", rt::Value(context)}}));
}

// The event types and data a source dispatches, as "type data" lines.
struct ActionLog {
    // Subscribes for as long as the source lives. The listener keeps a plain pointer to this log,
    // so the log must stay where it was built while the source can still dispatch. With a key,
    // only that property of the data is logged: data of type "click" under the key "type" becomes
    // the line "click".
    ActionLog(rt::EventDispatcher& source, const QString& type, const QString& key = {})
    {
        source.addEventListener(type, rt::Listener::function([this, key](const rt::EventPtr& e) {
                                    const auto event = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                    ASSERT_TRUE(event);
                                    const rt::Value data = key.isEmpty() ? event->data() : event->data().get(key);
                                    // Objects are logged by their label and other data by its
                                    // text, so a tile item becomes "绿" and a null becomes "null".
                                    lines << (data.isObject() ? data.get("label").toString() : data.toString());
                                }));
    }
    QStringList lines;
};

using ListPiecesTest = uitest::UiTest;

TEST_F(ListPiecesTest, TileColoursComeFromTheItemsContext)
{
    struct Case {
        const char* name;
        rt::Value color;
        std::uint32_t expected;
    };
    // The order matters because one tile runs through all cases: the last one brings no colour and
    // expects the black that the "#" case before it left behind. 16711680 is 255 * 65536, the same
    // red as 0xFF0000.
    const Case cases[] = {
        {"number", rt::Value(16711680), 0xFF0000},
        {"decimal text", rt::Value(QStringLiteral("16711680")), 0xFF0000},
        {"0x text", rt::Value(QStringLiteral("0xFF0000")), 0xFF0000},
        {"# text", rt::Value(QStringLiteral("#FF0000")), 0x000000},
        {"none keeps the last", rt::Value(), 0x000000},
    };
    TileListItemRenderer tile;
    EXPECT_EQ(tile.bgColor(), 0xFFFFFFu) << "white at first";
    // Data without a colour does not reset anything, so the initial white is still there.
    tile.setData(tileItem("a", rt::Value()));
    EXPECT_EQ(tile.bgColor(), 0xFFFFFFu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile.setData(tileItem(c.name, c.color));
        EXPECT_EQ(tile.bgColor(), c.expected);
    }
}

TEST_F(ListPiecesTest, EveryTapOnATileReportsItsItemOnTheList)
{
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(300, 300);
    auto list = rt::make<TileList>();
    list->setWidth(300);
    list->setHeight(300);
    list->setDataProvider(
        rt::ArrayList::create(rt::Array::of({tileItem("红", rt::Value(0xFF0000)), tileItem("绿", rt::Value(0x00FF00)),
                                             tileItem("蓝", rt::Value(0x0000FF)), tileItem("灰", rt::Value())})));
    stage->addChild(list);
    validate();
    EXPECT_EQ(list->tileLayout()->columnCount(), 3);
    EXPECT_EQ(list->tileLayout()->tileWidth(), list->tileSizeFor(300));
    EXPECT_EQ(list->tileLayout()->tileHeight(), list->tileLayout()->tileWidth()) << "square tiles";
    // 302 / 3 is 100.67, cut down to 100.
    EXPECT_EQ(list->tileSizeFor(300), 100) << "(300 + 2) / 3 whole pixels, the gaps overlapping";

    ActionLog clicks(*list, TileList::ITEM_CLICK);
    const auto second = std::dynamic_pointer_cast<TileListItemRenderer>(list->dataGroup()->getElementAt(1));
    ASSERT_TRUE(second);
    // Pointer calls take stage coordinates, so the middle of the tile is converted from its own
    // coordinates first.
    const QPointF centre = second->localToGlobal(QPointF(second->width() / 2, second->height() / 2));
    stage->mouseDown(centre.x(), centre.y());
    validate();
    EXPECT_TRUE(second->downBg()->visible()) << "pressed";
    stage->mouseUp(centre.x(), centre.y());
    validate();
    EXPECT_FALSE(second->downBg()->visible());
    EXPECT_EQ(list->selectedIndex(), 1);
    // Tile 1 is already selected here, so this tap changes no index. A report tied to selection
    // changes would miss it and leave only one line in the log.
    stage->mouseDown(centre.x(), centre.y());
    stage->mouseUp(centre.x(), centre.y());
    EXPECT_EQ(clicks.lines, (QStringList{"绿", "绿"})) << "a selected tile tapped again reports again";
}

TEST_F(ListPiecesTest, TheScrollReportingLayoutReportsEveryAssignment)
{
    auto layout = rt::make<MyVerticallayout>();
    // Each line is the reported position, with a suffix if the event carried a context. The layout
    // on its own sends none; the paging list adds the rows in view when it passes positions on.
    QStringList seen;
    layout->addEventListener(
        MyVerticallayout::VERTICAL_SCROLL_POSITION_CHANGED, rt::Listener::function([&](const rt::EventPtr& e) {
            const auto event = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
            seen << QString::number(event->data().toNumber()) + (event->context().isNull() ? "" : " with context");
        }));
    layout->setVerticalScrollPosition(0);
    layout->setVerticalScrollPosition(0);
    EXPECT_EQ(seen, (QStringList{"0", "0"})) << "also when already at the top";
}

TEST_F(ListPiecesTest, AMenuReportsEachPickAndClearsItsSelectionSilently)
{
    auto menu = rt::make<PopUpItemMenu>();
    const auto commands = rt::ArrayList::create(rt::Array::of(
        {rt::Value(rt::PlainObject::create({{"label", QStringLiteral("复制")}, {"value", QStringLiteral("copy")}})),
         rt::Value(
             rt::PlainObject::create({{"label", QStringLiteral("删除")}, {"value", QStringLiteral("delete")}}))}));
    menu->setDataProvider(commands);
    // The menu hands the very same collection to its inner list, so the comparison is by identity
    // and not by content.
    EXPECT_EQ(menu->list()->dataProvider(), commands);
    ActionLog picks(*menu, PopUpItemMenu::ITEM_CLICK);
    // Counts the change events of the inner list. The loop below dispatches two by hand, so a
    // total of 2 proves that neither setting nor clearing the index from code adds another.
    int changes = 0;
    menu->list()->addEventListener(tk::IndexChangeEvent::CHANGE,
                                   rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    // The same entry is picked twice. The menu resets the index to NO_SELECTION after a pick, so
    // choosing entry 1 again is a fresh selection and is reported again.
    for (int pick : {1, 1}) {
        menu->list()->setSelectedIndex(pick);
        menu->list()->dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE));
    }
    EXPECT_EQ(picks.lines, (QStringList{"删除", "删除"}));
    EXPECT_EQ(menu->list()->selectedIndex(), tk::List::NO_SELECTION);
    EXPECT_EQ(changes, 2) << "clearing dispatched no change of its own";

    // The hub: one menu open at a time.
    const auto hub = PopUpItemMenuManager::getInstance();
    EXPECT_EQ(hub, PopUpItemMenuManager::getInstance());
    ActionLog opened(*hub, PopUpItemMenuManager::OPEN_POPUP_MENU);
    // The argument travels as the event's data. A null is dispatched like any other value and must
    // reach the listeners too.
    hub->openPopUp(rt::Value(QStringLiteral("message 7")));
    hub->openPopUp(rt::Value::null());
    EXPECT_EQ(opened.lines, (QStringList{"message 7", "null"}));
}

TEST_F(ListPiecesTest, TheArrowIsPlacedOnceByDirection)
{
    struct Case {
        const char* direction;
        // The x where the arrow, 16 wide, begins. Left starts 8 past the first column: 60 + 8 =
        // 68. Middle is centred: 150 - 8 = 142. Right ends 8 before the last column: 300 - 60 - 8
        // - 16 = 216. The word "up" is none of the three and gets the bare column width, 60.
        double left;
    };
    // A list 300 wide with columns of 60.
    const Case cases[] = {{"left", 68}, {"middle", 142}, {"right", 216}, {"up", 60}};
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(400, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto list = rt::make<ItemMenuList>();
        // Must be set before the first layout pass, because that pass fixes the arrow's place.
        list->direction = QString::fromLatin1(c.direction);
        list->setWidth(300);
        list->setHeight(40);
        stage->addChild(list);
        validate();
        const auto skin = std::dynamic_pointer_cast<ItemMenuListSkin>(list->skin());
        ASSERT_TRUE(skin);
        // A triangle 8 deep whose tip points down, as y grows downwards. For 68 the path is "M 68
        // 0 L 76 8 L 84 0 Z".
        EXPECT_EQ(skin->positionData(),
                  QStringLiteral("M %1 0 L %2 8 L %3 0 Z").arg(c.left).arg(c.left + 8).arg(c.left + 16));
        const QString placed = skin->positionData();
        // Both inputs of the placement change now. If the skin computed it again, the path would
        // differ from the one kept in placed.
        list->direction = QStringLiteral("right");
        list->setWidth(200);
        validate();
        EXPECT_EQ(skin->positionData(), placed) << "placed once";
        stage->removeChild(list);
    }
}

struct PressControllerTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Group> target = rt::make<tk::Group>();
    std::shared_ptr<tk::Group> elsewhere = rt::make<tk::Group>();
    std::shared_ptr<PressController> controller = rt::make<PressController>();
    // Declared after the controller because its constructor subscribes to it, and members are
    // built in the order of declaration. The key picks "click" or "press" out of the event data.
    ActionLog log{*controller, PressController::PRESS_EVENT, QStringLiteral("type")};

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(200, 100);
        // Two boxes side by side: the target covers x 0 to 100, the other 100 to 200. The filled
        // face gives each box a painted surface over its whole area for the pointer to meet.
        for (const auto& [box, x] : {std::pair{target, 0.0}, std::pair{elsewhere, 100.0}}) {
            box->setX(x);
            box->setWidth(100);
            box->setHeight(100);
            auto face = rt::make<tk::Rect>();
            face->setPercentWidth(100);
            face->setPercentHeight(100);
            face->setFill(rt::make<tk::SolidColor>(0x808080));
            box->addElement(face);
            stage->addChild(box);
        }
        controller->setTarget(rt::Value(target));
        validate();
    }
    // Runs a script of steps: "down", "up", "move", "upElsewhere" or a wait in ms.
    QStringList run(std::initializer_list<std::variant<const char*, int>> steps)
    {
        log.lines.clear();
        for (const auto& step : steps) {
            if (const int* wait = std::get_if<int>(&step)) {
                clock.advance(*wait);
                continue;
            }
            const QString what = QString::fromLatin1(std::get<const char*>(step));
            if (what == "down")
                stage->mouseDown(50, 50);
            else if (what == "move")
                stage->mouseMove(52, 50, true);
            else if (what == "up")
                stage->mouseUp(50, 50);
            else if (what == "upElsewhere")
                stage->mouseUp(150, 50);
        }
        return log.lines;
    }
};

TEST_F(PressControllerTest, TellsATapFromAPress)
{
    struct Case {
        const char* name;
        std::initializer_list<std::variant<const char*, int>> steps;
        // The events in the order they are expected; an empty list means the gesture is neither a
        // tap nor a press.
        QStringList events;
    };
    // The limit is 500 ms: a release at 499 is a click, and a hold of 500 reports the press by
    // itself, so the release adds no click. A move before the limit cancels both. In the last case
    // the first timer would be due 200 ms into the second hold, which lasts 300, so a timer left
    // running would turn the expected click into a press.
    const Case cases[] = {
        {"release at 300 ms", {"down", 300, "up", 1000}, {"click"}},
        {"release at 499 ms", {"down", 499, "up"}, {"click"}},
        {"hold 500 ms", {"down", 500, "up", 100}, {"press"}},
        {"move at 100 ms, hold 2 s", {"down", 100, "move", 1900, "up"}, {}},
        {"move after the press", {"down", 600, "move", "up"}, {"press"}},
        {"press released elsewhere, then a tap", {"down", 600, "upElsewhere", "down", 100, "up"}, {"press", "click"}},
        {"moved, released elsewhere, then a tap", {"down", "move", "upElsewhere", "down", 100, "up"}, {"click"}},
        {"released elsewhere, a tap before the old timer",
         {"down", 300, "upElsewhere", "down", 300, "up", 500},
         {"click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.steps), c.events);
        // The cases share one controller, so a timer surviving one gesture could fire in the next.
        EXPECT_FALSE(controller->timer()) << "no timer between gestures";
    }
}

TEST_F(PressControllerTest, ATargetSetTwiceListensOnce)
{
    // SetUp has already set this target. Were the listeners added a second time, the one tap below
    // would log two clicks.
    controller->setTarget(rt::Value(target));
    controller->setTarget(rt::Value(QStringLiteral("no component")));
    EXPECT_EQ(controller->target().objectPtr(), target.get()) << "no component is ignored";
    EXPECT_EQ(run({"down", 100, "up"}), QStringList{"click"}) << "one listener of each kind";
    // The timer's listener does not keep a dropped controller alive.
    std::weak_ptr<PressController> gone = controller;
    // The press starts the timer, and the reset then drops the fixture's reference. The pointer is
    // expired only if neither the timer nor the target's listeners hold the controller.
    stage->mouseDown(50, 50);
    controller.reset();
    EXPECT_TRUE(gone.expired());
    // Goes past the 500 ms limit, so the abandoned gesture's time runs out with the controller
    // already gone.
    clock.advance(600);
}

TEST_F(ListPiecesTest, TheBubbleTakesItsSideWhenDrawn)
{
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(200, 100);
    const auto shared = rt::make<MessageBackground>();
    MessageBackground& bubble = *shared;
    stage->addChild(shared);
    validate();
    EXPECT_EQ(bubble.currentState(), MessageBackground::LEFT_STATE) << "left before any draw";
    EXPECT_EQ(bubble.rect()->left().toNumber(), MessageBackground::CORNER_BAND);
    EXPECT_FALSE(bubble.rectBg()->visible()) << "the highlight starts hidden";
    // The empty direction follows "right" and must give the same side. The state before each draw
    // is the one the previous round left: left in the first round, right in the other two.
    for (const QString& direction : {QStringLiteral("right"), QString(), QStringLiteral("left")}) {
        SCOPED_TRACE(direction.toStdString());
        bubble.setDirection(direction);
        EXPECT_EQ(bubble.currentState(),
                  direction == "right" ? MessageBackground::LEFT_STATE : MessageBackground::RIGHT_STATE)
            << "nothing shows until draw()";
        bubble.draw();
        validate();
        const bool left = direction == QStringLiteral("left");
        EXPECT_EQ(bubble.currentState(), left ? MessageBackground::LEFT_STATE : MessageBackground::RIGHT_STATE);
        EXPECT_EQ(bubble.corner()->image(), left ? MessageBackground::leftConner() : MessageBackground::rightConner());
        // The highlight leaves the corner's band free on the corner's side: its right margin is 0
        // when the corner is on the left.
        EXPECT_EQ(bubble.rectBg()->right().toNumber(), left ? 0 : MessageBackground::CORNER_BAND);
    }
}

} // namespace
