/*
 * Plays drags and context menus through a stage with three components and checks which of them
 * hears what. A drag begins from a press on the source, is steered by stage mouse moves and ends
 * with a release; the order of the logged events shows who was asked, who accepted and who was
 * told at the end. The menu test opens a menu at a stage point, lets a listener change its entries
 * first, and then picks one by pressing on it. Dragging and the shown list are global state, so
 * each test ends the drag or closes the list it began.
 */
#include "tk/QStringPrinter.h"
#include "rt/core/Array.h"
#include "rt/loop/TestClock.h"
#include "tk/input/ContextMenu.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/input/DragManager.h"
#include "tk/input/DragSource.h"
#include "tk/text/Label.h"
#include "tk/display/StageRoot.h"
#include "tk/core/UIComponent.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

class DragAndMenuTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    // These initialisers call a member function while the fixture is still being built. That works
    // because component() uses no member of the fixture, and it has to stay that way.
    UIComponentPtr source = component("source", 0, 0, 100, 100);
    UIComponentPtr target = component("target", 200, 0, 100, 100);
    UIComponentPtr inner = component("inner", 10, 10, 50, 50);
    QStringList log;

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        stage->addChild(source);
        stage->addChild(target);
        // Being a child of the target, inner lies at stage 210 to 260 across and 10 to 60 down. A
        // pointer there is over both, with inner in front.
        target->addChild(inner);
    }
    UIComponentPtr component(const char* name, double x, double y, double w, double h)
    {
        auto c = rt::make<UIComponent>();
        c->setName(QString::fromLatin1(name));
        c->move(x, y);
        c->setActualSize(w, h);
        return c;
    }
    // Logs "name type" for each of the given events. The listener captures a raw pointer because
    // the component itself holds the listener; a shared pointer would make the two keep each other
    // alive.
    void watch(const UIComponentPtr& c, const QStringList& types)
    {
        for (const QString& type : types)
            c->addEventListener(type, rt::Listener::function([this, o = c.get()](const rt::EventPtr& e) {
                                    log.append(o->name() + QLatin1Char(' ') + e->type());
                                }));
    }
    void startDrag()
    {
        stage->mouseDown(50, 50);
        // The stage press alone starts no drag: doDrag is called by hand with an event at the same
        // point. That point, 50 from the source's corner both ways, is the distance the drag image
        // later keeps to the pointer.
        auto press = rt::make<MouseEvent>(MouseEvent::MOUSE_DOWN);
        press->stageX = press->stageY = 50;
        auto data = rt::make<DragSource>();
        data->addData(rt::Array::of({"row 3"}), "itemsByIndex");
        DragManager::doDrag(source, data, press);
    }
};

TEST_F(DragAndMenuTest, TheFirstAncestorThatAcceptsOnEnterReceivesTheDrop)
{
    watch(inner, {DragEvent::DRAG_ENTER, DragEvent::DRAG_DROP});
    watch(target, {DragEvent::DRAG_ENTER, DragEvent::DRAG_EXIT, DragEvent::DRAG_DROP});
    watch(source, {DragEvent::DRAG_COMPLETE});
    DragEventPtr dropped;
    target->addEventListener(DragEvent::DRAG_ENTER, rt::Listener::function([this](const rt::EventPtr& e) {
                                 const auto drag = std::static_pointer_cast<DragEvent>(e);
                                 // Accepts only a drag that comes from the source and carries the
                                 // expected format, so acceptance also proves that the event
                                 // delivers both.
                                 if (drag->dragInitiator() == source && drag->dragSource->hasFormat("itemsByIndex"))
                                     DragManager::acceptDragDrop(target);
                             }));
    target->addEventListener(DragEvent::DRAG_DROP, rt::Listener::function([&](const rt::EventPtr& e) {
                                 dropped = std::static_pointer_cast<DragEvent>(e);
                             }));
    startDrag();
    ASSERT_TRUE(DragManager::isDragging());
    const UIComponentPtr image = DragManager::dragImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 100);

    // (230,30) lies within inner, which is asked first and does not accept; the question then
    // passes to its parent. The image sits at 230-50=180.
    stage->mouseMove(230, 30, true);
    EXPECT_EQ(image->x(), 180) << "the image keeps its distance to the pointer";
    EXPECT_EQ(DragManager::dropTarget(), target);
    // This point is outside inner but still over the target, so the target stays the drop target
    // and no exit is logged. The drop's localX is 280-200=80, measured in the target.
    stage->mouseMove(280, 90, true);
    stage->mouseUp(280, 90);
    EXPECT_EQ(log, (QStringList{"inner dragEnter", "target dragEnter", "target dragDrop", "source dragComplete"}));
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->dragSource->dataForFormat("itemsByIndex").get("0").toString(), "row 3");
    EXPECT_EQ(dropped->localX, 80);
    EXPECT_FALSE(DragManager::isDragging());
    // The drag image must be taken off the stage when the drag ends; the test's own pointer is
    // what still keeps it alive.
    EXPECT_FALSE(image->parent());
}

TEST_F(DragAndMenuTest, WithoutAcceptanceNothingIsDroppedAndLeavingATargetExitsIt)
{
    watch(target, {DragEvent::DRAG_EXIT, DragEvent::DRAG_DROP});
    watch(source, {DragEvent::DRAG_COMPLETE});
    target->addEventListener(DragEvent::DRAG_ENTER, rt::Listener::function([this](const rt::EventPtr&) {
                                 DragManager::acceptDragDrop(target);
                             }));
    startDrag();
    // The first move enters the target, which accepts. The second goes to a point over no
    // component, so the target gets an exit, and the release finds nobody to drop on. The source
    // is told of the end all the same.
    stage->mouseMove(250, 50, true);
    stage->mouseMove(150, 300, true);
    stage->mouseUp(150, 300);
    EXPECT_EQ(log, (QStringList{"target dragExit", "source dragComplete"}));
}

TEST_F(DragAndMenuTest, AContextMenuShowsTheEntriesLeftVisibleAndReportsTheChoice)
{
    auto menu = rt::make<ContextMenu>();
    menu->hideBuiltInItems();
    auto paste = rt::make<ContextMenuItem>("粘帖控件");
    auto remove = rt::make<ContextMenuItem>("删除控件");
    menu->setCustomItems({paste, remove});
    target->setContextMenu(menu);
    DisplayObjectPtr menuTarget;
    menu->addEventListener(ContextMenuEvent::MENU_SELECT, rt::Listener::function([&](const rt::EventPtr& e) {
                               // Runs while the menu is opening, before the list is built, so an
                               // entry hidden here is already missing from the list shown.
                               remove->visible = false;
                               menuTarget = std::static_pointer_cast<ContextMenuEvent>(e)->mouseTarget();
                           }));
    int pasted = 0;
    paste->addEventListener(ContextMenuEvent::MENU_ITEM_SELECT,
                            rt::Listener::function([&](const rt::EventPtr&) { ++pasted; }));

    EXPECT_FALSE(ContextMenu::openAt(*stage, 50, 50)) << "the source has no menu";
    ASSERT_TRUE(ContextMenu::openAt(*stage, 220, 20));
    // (220,20) is over inner, which has no menu of its own. The target's menu opens, but the event
    // still names inner.
    EXPECT_EQ(menuTarget, inner) << "the menu of an ancestor opens for what is under the pointer";
    const UIComponentPtr list = ContextMenu::shownList();
    ASSERT_TRUE(list);
    // Lays the list out now, so that its entries have their positions before one is turned into a
    // stage point.
    list->validateNow();
    ASSERT_EQ(list->numChildren(), 1);
    const auto entry = std::dynamic_pointer_cast<Label>(list->getChildAt(0));
    EXPECT_EQ(entry->text(), "粘帖控件");

    const QPointF at = entry->localToGlobal(QPointF(5, 5));
    stage->mouseDown(at.x(), at.y());
    stage->mouseUp(at.x(), at.y());
    EXPECT_EQ(pasted, 1);
    EXPECT_FALSE(ContextMenu::shownList());

    ContextMenu::openAt(*stage, 220, 20);
    ASSERT_TRUE(ContextMenu::shownList());
    // The press alone is enough to close the list, with no release, and it must not count as a
    // choice: the number of pastes stays at 1.
    stage->mouseDown(300, 600);
    EXPECT_FALSE(ContextMenu::shownList()) << "a press elsewhere closes it";
    EXPECT_EQ(pasted, 1);
}

} // namespace
