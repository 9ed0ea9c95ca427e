/*
 * Drives mouse presses, moves and releases over two named pads and checks when a drag starts, who
 * is asked about it, what it carries and who receives the drop. The pads write each question of
 * the drag contract into the fixture's journal, so a test can read the order of the calls as well
 * as their absence. The drag state is asked of DragManager through static calls and is shared by
 * successive gestures, so each gesture ends with a release. The last test takes a toolkit list as
 * the drag source and reads its selected items back from the drop.
 */
#include "os/ui/mvc/adapter/DragDropAdapter.h"

#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/view/Content.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/events/DragEvent.h"
#include "tk/input/DragManager.h"
#include "tk/input/DragSource.h"
#include "tk/lists/List.h"

namespace {

using namespace uitest;
using os::ui::mvc::adapter::DragDropAdapter;
using tk::DragEvent;
using tk::DragManager;

// A content that journals the questions of the drag contract, answering
// dragStart as told and dragEnter with true.
class Pad : public os::ui::mvc::view::Content {
public:
    // Borrowed from the fixture and null until pad() sets it. The overrides below write through it
    // unchecked, so a Pad made any other way needs a journal before its first drag.
    QStringList* journal = nullptr;
    bool startAnswer = true;
    std::shared_ptr<DragEvent> dropped;

    bool dragStart(const std::shared_ptr<DragEvent>&) override
    {
        *journal << name() + QStringLiteral(" dragStart");
        return startAnswer;
    }
    bool dragEnter(const std::shared_ptr<DragEvent>&) override
    {
        *journal << name() + QStringLiteral(" dragEnter");
        return true;
    }
    void dragDrop(const std::shared_ptr<DragEvent>& event) override
    {
        *journal << name() + QStringLiteral(" dragDrop");
        dropped = event;
    }
};

// Two pads side by side: a at 0..100, b at 200..300, both 100 high.
struct DragDropTest : ControllerTest {
    std::shared_ptr<Pad> a = pad("a", 0);
    std::shared_ptr<Pad> b = pad("b", 200);

    // Runs from the initializers of a and b while the fixture is still being constructed, so it
    // relies on stage and journal being ready in the base class. The name becomes the prefix of
    // each journal line, which is how "b dragEnter" is told from the same question to a.
    std::shared_ptr<Pad> pad(const char* name, double x)
    {
        auto p = rt::make<Pad>();
        p->setName(QString::fromLatin1(name));
        p->journal = &journal;
        p->move(x, 0);
        p->setWidth(100);
        p->setHeight(100);
        stage->addChild(p);
        return p;
    }
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Lays the pads out at once instead of waiting for a frame, so the coordinates the tests
        // press on are settled before the first mouse event.
        tk::LayoutManager::getInstance().validateNow();
    }
    static DragDropAdapter& adapterOf(const Pad& pad) { return *pad.controller()->dragDropAdapter(); }
};

TEST_F(DragDropTest, AFirstMoveWithTheButtonHeldAsksDragStartAndStartsTheDrag)
{
    struct Case {
        const char* what;
        bool draggable;
        bool answer;
        rt::Value data;
        bool releaseFirst;
        QStringList questions;
        bool dragging;
        QString formats;
    };
    // An accepted drag lists dragStart twice and a refused one once, while a gesture that does not
    // get as far as asking lists nothing.
    const Case cases[] = {
        {"a drag carries the data",
         true,
         true,
         QStringLiteral("payload"),
         false,
         {"a dragStart", "a dragStart"},
         true,
         "data"},
        {"without data no format", true, true, rt::Value::null(), false, {"a dragStart", "a dragStart"}, true, ""},
        {"refused by dragStart", true, false, QStringLiteral("payload"), false, {"a dragStart"}, false, ""},
        {"released before the move", true, true, QStringLiteral("payload"), true, {}, false, ""},
        {"not draggable", false, true, QStringLiteral("payload"), false, {}, false, ""},
    };
    for (const Case& c : cases) {
        journal.clear();
        a->startAnswer = c.answer;
        a->setDraggable(c.draggable);
        a->setDragData(c.data);
        tk::DragSourcePtr source;
        // The listener writes to this round's local variable by reference, so it has to be removed
        // before the round ends; otherwise a drag in a later round would write to a variable that
        // is gone.
        const auto listener = rt::Listener::function(
            [&](const rt::EventPtr& e) { source = std::static_pointer_cast<DragEvent>(e)->dragSource; });
        a->addEventListener(DragEvent::DRAG_START, listener);
        stage->mouseDown(50, 50);
        // The move after the release reports the button as held again, yet no question is
        // expected: a drag is armed by a press on the pad, not by the button state of a move.
        if (c.releaseFirst) {
            stage->mouseUp(50, 50);
            stage->mouseMove(60, 50, false);
        }
        stage->mouseMove(60, 50, true);
        stage->mouseMove(70, 50, true);
        EXPECT_EQ(journal, c.questions) << c.what;
        EXPECT_EQ(DragManager::isDragging(), c.dragging) << c.what;
        if (c.dragging) {
            ASSERT_TRUE(source) << c.what;
            EXPECT_EQ(source->formats().join(u','), c.formats) << c.what;
            const rt::Value carried = DragDropAdapter::getDragData(rt::toValue(source));
            // Both sides become text, with "null" standing for a null value, so one comparison
            // serves the rows with and without data.
            EXPECT_EQ(carried.isNull() ? QStringLiteral("null") : carried.toString(),
                      c.data.isNull() ? QStringLiteral("null") : c.data.toString())
                << c.what;
            EXPECT_TRUE(DragManager::dragImage()) << "the toolkit's own image";
        }
        stage->mouseUp(70, 50);
        a->removeEventListener(DragEvent::DRAG_START, listener);
        EXPECT_FALSE(DragManager::isDragging());
    }

    // A refusal lasts until the next press.
    journal.clear();
    // The last row of the table left the pad undraggable, so it has to be switched on again.
    a->setDraggable(true);
    a->startAnswer = false;
    stage->mouseDown(50, 50);
    stage->mouseMove(60, 50, true);
    // Agreeing now must change nothing. If the second move asked again it would get a yes and
    // start a drag, so the false below shows that the refusal was remembered.
    a->startAnswer = true;
    stage->mouseMove(70, 50, true);
    EXPECT_FALSE(DragManager::isDragging());
    stage->mouseUp(70, 50);
    stage->mouseDown(50, 50);
    stage->mouseMove(60, 50, true);
    EXPECT_TRUE(DragManager::isDragging()) << "the next press arms again";
    stage->mouseUp(60, 50);
}

TEST_F(DragDropTest, DropsAreTakenWhenDragEnterAgreesButNeverFromTheComponentItself)
{
    for (const auto& p : {a, b}) {
        p->setDraggable(true);
        p->setDroppable(true);
    }
    stage->mouseDown(50, 50);
    stage->mouseMove(60, 50, true);
    journal.clear();
    // 80 is still inside a, which spans 0 to 100, so the pointer stays over the drag's own
    // initiator. The journal was cleared after the drag had started, which removes the dragStart
    // lines and leaves room for the questions of the drop side.
    stage->mouseMove(80, 50, true);
    stage->mouseUp(80, 50);
    EXPECT_EQ(journal, QStringList{}) << "its own drag: not asked, not dropped";

    stage->mouseDown(50, 50);
    stage->mouseMove(60, 50, true);
    journal.clear();
    stage->mouseMove(250, 50, true);
    stage->mouseUp(250, 50);
    EXPECT_EQ(journal, (QStringList{"b dragEnter", "b dragDrop"}));
    ASSERT_TRUE(b->dropped);
    EXPECT_EQ(b->dropped->dragInitiator(), a);
    EXPECT_TRUE(DragDropAdapter::getDragDataOfList(rt::toValue(b->dropped)) == nullptr)
        << "an adapter's drag has no list items";
}

TEST_F(DragDropTest, TheSwitchesAddAndRemoveTheirListenersOnce)
{
    a->setDroppable(true);
    a->setDroppable(true);
    // One switch off has to undo two switches on. A listener left over from the repeated call
    // would be found by the loop below.
    a->setDroppable(false);
    a->setDraggable(true);
    a->setDraggable(false);
    for (const QString& type : {DragEvent::DRAG_ENTER, DragEvent::DRAG_DROP, DragEvent::DRAG_START,
                                tk::MouseEvent::MOUSE_DOWN, tk::MouseEvent::MOUSE_MOVE})
        EXPECT_FALSE(a->hasEventListener(type)) << type.toStdString();

    // The log is attached after the switching above, so it sees just the two calls that follow.
    // The second sets the value already held and must announce nothing.
    EventLog log(adapterOf(*a), {"propertyChange"});
    a->setDroppable(true);
    a->setDroppable(true);
    EXPECT_EQ(log.lines, QStringList{"propertyChange:droppable"});
}

TEST_F(DragDropTest, AListsDragGivesItsItemsInListOrder)
{
    auto list = rt::make<tk::List>();
    auto items = rt::make<rt::ArrayList>();
    for (const char* label : {"one", "two", "three"})
        items->addItem(rt::PlainObject::create({{QStringLiteral("label"), QString::fromLatin1(label)}}));
    list->setDataProvider(items);
    list->setAllowMultipleSelection(true);
    // Selected in reverse, so that the expected "one", "three" can come from the order of the list
    // and not from the order of the selection.
    list->setSelectedIndices({2, 0});
    list->setDragEnabled(true);
    list->move(0, 200);
    list->setWidth(100);
    list->setHeight(200);
    stage->addChild(list);
    tk::LayoutManager::getInstance().validateNow();
    b->setDroppable(true);

    // The list spans 200 to 400 vertically, so this press lands 10 below its top and well clear of
    // pad a, which ends at 100.
    stage->mouseDown(50, 210);
    stage->mouseMove(60, 210, true);
    ASSERT_TRUE(DragManager::isDragging());
    stage->mouseMove(250, 50, true);
    stage->mouseUp(250, 50);
    ASSERT_TRUE(b->dropped);
    const auto dragged = DragDropAdapter::getDragDataOfList(rt::toValue(b->dropped));
    ASSERT_TRUE(dragged);
    QStringList labels;
    for (const rt::Value& item : dragged->items())
        labels << item.get(QStringLiteral("label")).toString();
    EXPECT_EQ(labels, (QStringList{"one", "three"}));
    EXPECT_TRUE(DragDropAdapter::getDragData(rt::toValue(b->dropped)).isNull()) << "no \"data\" format";
}

} // namespace
