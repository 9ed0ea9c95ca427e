// The editor's selection: the lock rule, its announcements, the geometry of
// one object and the upright box around several; the geometry record.

#include "os/kernel/core/ISelection.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/ObjectHandlesSelectionManager.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "rt/core/PlainObject.h"
#include "rt/core/ValueTraits.h"

#include <cmath>
#include <limits>

namespace {

using os::kernel::event::SelectionEvent;
using os::ui::graphic::editor::DragGeometry;
using os::ui::graphic::editor::ObjectHandlesSelectionManager;
using os::ui::graphic::editor::ObjectSelectionEvent;

using SelectionManagerTest = uitest::UiTest;

// Builds a plain object that the manager reads by property name. The rotation is passed as a value
// so that a test can give NaN.
rt::Value box(double x, double y, double w, double h, rt::Value rotation = rt::Value(0),
              rt::Value locked = rt::Value::undefined())
{
    auto object = rt::PlainObject::create(
        {{"x", rt::Value(x)}, {"y", rt::Value(y)}, {"width", rt::Value(w)}, {"height", rt::Value(h)}});
    object->set(QStringLiteral("rotation"), rotation);
    // The property is left out when no lock is given, so tests can tell a missing locked property
    // from one that is false.
    if (!locked.isUndefined())
        object->set(QStringLiteral("locked"), locked);
    return rt::toValue(object);
}

// The same objects in the same order, by identity.
bool sameObjects(const rt::ValueList& items, std::initializer_list<rt::Value> expected)
{
    // The form of std::equal with both ends also compares lengths, so an extra or missing object
    // fails too.
    return std::equal(items.begin(), items.end(), expected.begin(), expected.end(),
                      [](const rt::Value& a, const rt::Value& b) { return a.strictEquals(b); });
}

// "context:n" per event: the kind of change and how many objects it names.
struct SelectionLog {
    // The listener captures this and is not removed here, so the log must stay in place and live
    // as long as the manager sends events.
    explicit SelectionLog(ObjectHandlesSelectionManager& manager)
    {
        manager.addEventListener(SelectionEvent::SELECTION, rt::Listener::function([this](const rt::EventPtr& e) {
                                     const auto event = std::dynamic_pointer_cast<ObjectSelectionEvent>(e);
                                     // In a lambda this leaves only the listener, so the test
                                     // itself runs on after a failure.
                                     ASSERT_TRUE(event);
                                     EXPECT_FALSE(event->bubbles());
                                     EXPECT_FALSE(event->cancelable());
                                     // The number counts the objects named by the event and not
                                     // those selected: adding a second object still gives
                                     // addedToSelection:1.
                                     lines << event->context().toString() + u':' +
                                                  QString::number(event->selection()->length());
                                     // Keeps the newest event for checks of its content; an
                                     // operation that announces nothing leaves the one before it
                                     // here.
                                     last = event;
                                 }));
    }
    QStringList lines;
    std::shared_ptr<ObjectSelectionEvent> last;
};

// A null geometry ends this helper before it is read, but the calling test goes on.
void expectGeometry(const std::shared_ptr<DragGeometry>& g, double x, double y, double w, double h, double r = 0)
{
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->x(), x, 1e-9);
    EXPECT_NEAR(g->y(), y, 1e-9);
    EXPECT_NEAR(g->width(), w, 1e-9);
    EXPECT_NEAR(g->height(), h, 1e-9);
    EXPECT_NEAR(g->rotation(), r, 1e-9);
}

// The first object into an empty selection decides whether it is a locked one, and later objects
// must match it.
TEST_F(SelectionManagerTest, AddsInOrderOnceAndNeverMixesLockedWithUnlocked)
{
    ObjectHandlesSelectionManager manager;
    SelectionLog log(manager);
    const rt::Value a = box(0, 0, 1, 1);
    const rt::Value b = box(0, 0, 1, 1, rt::Value(0), rt::Value(false));
    const rt::Value locked = box(0, 0, 1, 1, rt::Value(0), rt::Value(true));
    const rt::Value lockedToo = box(0, 0, 1, 1, rt::Value(0), rt::Value(true));

    manager.addToSelected(a);
    manager.addToSelected(b);
    manager.addToSelected(a);      // already selected
    manager.addToSelected(locked); // refused by an unlocked selection
    EXPECT_TRUE(sameObjects(manager.currentlySelected->items(), {a, b}));
    // Four calls but two events: neither the duplicate nor the refused object is announced.
    EXPECT_EQ(log.lines, QStringList({"addedToSelection:1", "addedToSelection:1"}));
    EXPECT_FALSE(manager.isSelectionLocked()) << "no locked property, or false, is unlocked";

    manager.clearSelection();
    manager.addToSelected(locked); // an empty selection takes a locked object
    manager.addToSelected(a);      // refused by a locked selection
    manager.addToSelected(lockedToo);
    EXPECT_TRUE(sameObjects(manager.currentlySelected->items(), {locked, lockedToo}));
    EXPECT_TRUE(manager.isSelectionLocked());
    // The geometry carries the lock of the selection it was computed from, so users of the box can
    // see it without asking the manager.
    EXPECT_TRUE(manager.getGeometry()->locked()) << "a locked selection gives a locked box";

    // The old selection is dropped before the new object is added, so the rule meets an empty
    // selection and has nothing to refuse.
    manager.setSelected(a); // the lock rule cannot refuse it
    EXPECT_TRUE(sameObjects(manager.currentlySelected->items(), {a}));
    EXPECT_TRUE(manager.isSelected(a));
    EXPECT_FALSE(manager.isSelected(locked));
}

// Changes are announced one by one, and clearing swaps in a new array instead of emptying the old
// one, which others may still hold.
TEST_F(SelectionManagerTest, AnnouncesEveryChangeAndReplacesTheArrayOnClearing)
{
    ObjectHandlesSelectionManager manager;
    SelectionLog log(manager);
    const rt::Value a = box(0, 0, 1, 1);
    const rt::Value b = box(0, 0, 1, 1);
    const rt::Value c = box(0, 0, 1, 1);

    manager.clearSelection();
    EXPECT_EQ(log.lines, QStringList({"selectionCleared:0"})) << "clearing nothing still announces";

    for (const rt::Value& object : {a, b, c})
        manager.addToSelected(object);
    manager.removeFromSelected(b);
    manager.removeFromSelected(b); // no longer selected: nothing
    EXPECT_TRUE(sameObjects(manager.currentlySelected->items(), {a, c}));
    // The event still names b, which also shows that the second removal sent nothing to replace
    // it.
    EXPECT_TRUE(log.last->selectedItem().strictEquals(b));

    const rt::ArrayPtr taken = manager.currentlySelected;
    manager.clearSelection();
    EXPECT_TRUE(sameObjects(taken->items(), {a, c})) << "an array taken before keeps its objects";
    EXPECT_TRUE(manager.currentlySelected->isEmpty());
    // The cleared event lists the objects that were dropped, here a and c, and not the selection
    // left afterwards.
    EXPECT_EQ(log.last->selection()->length(), 2);

    for (const rt::Value& object : {a, b, c})
        manager.addToSelected(object);
    // Resets only the text lines, so the check below counts the events of setSelected alone.
    log.lines.clear();
    // b is already selected along with others. It is still dropped and added again, which gives
    // its one event, so listeners cannot rely on a cleared event when the selection is replaced.
    manager.setSelected(b);
    EXPECT_EQ(log.lines, QStringList({"addedToSelection:1"})) << "no event for the objects dropped";
    EXPECT_TRUE(sameObjects(manager.currentlySelected->items(), {b}));

    // Relayed, the event is a plain selection event with the same content.
    const rt::EventPtr copy = log.last->clone();
    EXPECT_EQ(copy->qualifiedClassName(), "os.kernel.event::SelectionEvent");
    const auto plain = std::dynamic_pointer_cast<SelectionEvent>(copy);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->type(), "selection");
    EXPECT_EQ(plain->context().toString(), "addedToSelection");
    EXPECT_TRUE(plain->selectedItem().strictEquals(b));
}

// One object gives its own values; several give the smallest upright rectangle around their turned
// corners, with rotation 0.
TEST_F(SelectionManagerTest, GeometryOfOneObjectAndUprightBoxOfSeveral)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ObjectHandlesSelectionManager manager;
    EXPECT_FALSE(manager.getGeometry()) << "nothing selected";

    // A NaN rotation is read as 0, so it cannot spread into the geometry.
    const rt::Value unrotated = box(5, 6, 7, 8, rt::Value(nan));
    manager.setSelected(unrotated);
    expectGeometry(manager.getGeometry(), 5, 6, 7, 8, 0);
    expectGeometry(ObjectHandlesSelectionManager::getGeometryForObject(unrotated), 5, 6, 7, 8, 0);
    // An object with none of the properties gives zeros in place of NaN.
    expectGeometry(ObjectHandlesSelectionManager::getGeometryForObject(rt::toValue(rt::PlainObject::create())), 0, 0, 0,
                   0, 0);

    struct Case {
        const char* name;
        std::vector<rt::Value> objects;
        double x, y, w, h;
    };
    // A 10 x 10 square turned by 90 about its origin covers x -10 to 0. With the other square
    // ending at 110 the box is 120 wide and 110 high. In the last case two lines of length 10
    // stand upright at x 0 and x 10, so the box is 10 x 10, and their common rotation of 90 is not
    // taken over.
    const Case cases[] = {
        {"two unrotated", {box(0, 0, 10, 10), box(20, 30, 10, 10)}, 0, 0, 30, 40},
        {"one turned by 90", {box(0, 0, 10, 10, rt::Value(90)), box(100, 100, 10, 10)}, -10, 0, 120, 110},
        {"shared rotation stays upright",
         {box(0, 0, 10, 0, rt::Value(90)), box(10, 0, 10, 0, rt::Value(90))},
         0,
         0,
         10,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is shared by all cases, so what the last one selected has to go first.
        manager.clearSelection();
        for (const rt::Value& object : c.objects)
            manager.addToSelected(object);
        expectGeometry(manager.getGeometry(), c.x, c.y, c.w, c.h, 0);
        EXPECT_FALSE(manager.getGeometry()->locked());
    }
}

// Setters announce only values that differ from the one held, and each changed property gets its
// own event.
TEST_F(SelectionManagerTest, DragGeometryAnnouncesRealChangesAndCopiesWithoutTheLock)
{
    const auto geometry = rt::make<DragGeometry>(10, 20, 30, 40, 0, true);
    EXPECT_EQ(geometry->toString(), "[DragGeometry 10,20+30x40]");
    // Numbers are written as in ECMAScript: no padding zeros, and exponent form from 1e21 on.
    EXPECT_EQ(rt::make<DragGeometry>(0.5, -1, 1e21, 3)->toString(), "[DragGeometry 0.5,-1+1e+21x3]");
    EXPECT_EQ(geometry->getRectangle(), QRectF(10, 20, 30, 40));

    const auto copy = geometry->clone();
    EXPECT_FALSE(copy->locked()) << "a clone is unlocked";
    expectGeometry(copy, 10, 20, 30, 40);

    const auto target = rt::make<DragGeometry>(10, 0, 0, 0, 0, true);
    uitest::EventLog log(*target, {"propertyChange"});
    target->setRotation(0); // the value held: nothing
    // x is 10 on both sides, so only the other four properties are announced, in the order y,
    // width, height, rotation.
    target->copyFrom(DragGeometry(10, 2, 3, 4, 5));
    EXPECT_EQ(log.lines, QStringList({"propertyChange:y", "propertyChange:width", "propertyChange:height",
                                      "propertyChange:rotation"}));
    EXPECT_TRUE(target->locked()) << "copyFrom leaves the lock";
    // The first call changes 5 to NaN and adds the fifth line. The second must add none, although
    // NaN compares unequal to itself, so a plain inequality test would not do.
    target->setRotation(std::numeric_limits<double>::quiet_NaN());
    target->setRotation(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(log.lines.size(), 5) << "NaN over NaN is no change";

    EXPECT_TRUE(rt::toValue(target).is<os::ui::graphic::editor::IRotatableHandleable>());
    // The properties can also be read by name through a value, as the selection manager does; 3 is
    // the width taken from copyFrom.
    EXPECT_EQ(rt::toValue(target).get("width").toNumber(), 3) << "read by name";
}

} // namespace
