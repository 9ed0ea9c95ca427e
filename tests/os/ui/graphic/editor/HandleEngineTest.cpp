// The handle engine: presses and the selection, handle presses, the events
// of a drag, locks, nudges, handles following their models, registration.

#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/HandleClickedEvent.h"
#include "os/ui/graphic/editor/HandleEngineSupport.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/Group.h"

namespace {

using namespace editortest;
using os::kernel::event::SelectionEvent;
using os::ui::graphic::editor::HandleClickedEvent;
using os::ui::graphic::editor::ObjectSelectionEvent;

using HandleEngineTest = uitest::UiTest;

// Compares by identity and in order: another model with equal numbers, or the same models in
// another order, gives false.
bool holds(const rt::ArrayPtr& selection, std::initializer_list<DragGeometryPtr> expected)
{
    // The lengths are compared first, so the loop below never reads past the end of the selection.
    if (selection->length() != static_cast<qsizetype>(expected.size()))
        return false;
    qsizetype i = 0;
    for (const DragGeometryPtr& model : expected) {
        if (selection->at(i++).objectPtr() != model.get())
            return false;
    }
    return true;
}

TEST_F(HandleEngineTest, PressesSelectAndDragWhatTheyLeaveSelected)
{
    // Three 20 x 20 objects at x 0, 100 and 200; the last one locked. Each
    // case presses (with or without Shift) after an initial selection, then
    // drags by (+10, +5).
    struct Case {
        // The numbers in these lists are indices into the objects made for each case: 0 at x 0, 1
        // at x 100, 2 (locked) at x 200 and 3 at x 300.
        const char* what;
        std::vector<int> selectedBefore;
        int pressed;
        bool shift;
        bool multiSelect;
        std::vector<int> selectedAfter;
        std::vector<int> moved;
    };
    // Shift on one of several takes that object out, so pressing 1 in {0, 1, 3} drags 0 and 3.
    // Shift on the only selected object keeps it. With multi-select off, Shift works like a plain
    // press and {0, 1} becomes {3}. A locked object is not added by Shift, and a selection that
    // includes it would not move.
    const std::vector<Case> cases = {
        {"plain press on an unselected object", {0}, 1, false, true, {1}, {1}},
        {"plain press on one of several", {0, 1}, 1, false, true, {0, 1}, {0, 1}},
        {"shift on the only selected object", {0}, 0, true, true, {0}, {0}},
        {"shift on one of three", {0, 1, 3}, 1, true, true, {0, 3}, {0, 3}},
        {"shift adds an unselected object", {0}, 1, true, true, {0, 1}, {0, 1}},
        {"shift with multi-select off", {0, 1}, 3, true, false, {3}, {3}},
        {"shift on a locked object", {0}, 2, true, true, {0}, {0}},
    };
    for (const Case& c : cases) {
        EditorStage s;
        s.engine->enableMultiSelect = c.multiSelect;
        std::vector<EditorStage::Object> objects = {s.add(0, 0, 20, 20), s.add(100, 0, 20, 20),
                                                    s.add(200, 0, 20, 20, 0, true), s.add(300, 0, 20, 20)};
        for (int i : c.selectedBefore)
            s.engine->selectionManager()->addToSelected(rt::toValue(objects[i].model));
        // The press lands 10 inside the object's left edge. For object 3 that is 310, 10, and the
        // drag ends at 320, 15, the shift of (+10, +5).
        const double px = objects[c.pressed].model->x() + 10;
        s.press(px, 10, c.shift);
        s.move(px + 10, 15);
        s.release(px + 10, 15);

        const rt::ArrayPtr selection = s.selection();
        // A wrong length has to stop the test here, since the loop below reads the selection at
        // each expected index.
        ASSERT_EQ(selection->length(), static_cast<qsizetype>(c.selectedAfter.size())) << c.what;
        for (std::size_t i = 0; i < c.selectedAfter.size(); ++i)
            EXPECT_EQ(selection->at(i).objectPtr(), objects[c.selectedAfter[i]].model.get()) << c.what;
        // All four objects are checked, so one that moved without being meant to fails as well.
        // With object 1 pressed and dragged alone, x should be 0, 110, 200 and 300.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), int(i)) != c.moved.end();
            EXPECT_EQ(objects[i].model->x(), i * 100.0 + (moved ? 10 : 0)) << c.what << " object " << i;
            EXPECT_EQ(objects[i].model->y(), moved ? 5 : 0) << c.what << " object " << i;
            // The component follows its model.
            EXPECT_EQ(objects[i].component->x(), objects[i].model->x()) << c.what << " object " << i;
        }
    }
}

TEST_F(HandleEngineTest, DragsAnnounceTheirProgressAndTheirEndByKind)
{
    struct Case {
        const char* what;
        int objects;
        std::uint32_t handleRole; // 0: the body of the first object
        QStringList expected;
    };
    // Two moves and a release give two progress events and one end event. The kind follows from
    // what was pressed: the body, a resize handle or the rotate handle.
    const std::vector<Case> cases = {
        {"body", 1, 0, {"objectMoving", "objectMoving", "objectMoved"}},
        {"corner handle",
         1,
         HandleRoles::RESIZE_DOWN | HandleRoles::RESIZE_RIGHT,
         {"objectResizing", "objectResizing", "objectResized"}},
        {"rotate handle of the box", 2, HandleRoles::ROTATE, {"objectRotating", "objectRotating", "objectRotated"}},
    };
    for (const Case& c : cases) {
        EditorStage s;
        auto a = s.add(0, 0, 40, 40);
        auto b = s.add(100, 100, 40, 40);
        s.engine->selectionManager()->setSelected(rt::toValue(a.model));
        // With two objects selected the handles belong to the multi-selection box, so the third
        // case turns both objects through the box's rotate handle.
        if (c.objects == 2)
            s.engine->selectionManager()->addToSelected(rt::toValue(b.model));
        // All kinds are logged together, handleClicked included, so an event of the wrong kind
        // shows up as an extra or misplaced line.
        uitest::EventLog log(*s.engine, {"objectMoving", "objectResizing", "objectRotating", "objectMoved",
                                         "objectResized", "objectRotated", "handleClicked"});
        std::shared_ptr<ObjectChangedEvent> last;
        // Only the end of a move is caught here. In the resize and rotate cases the pointer stays
        // null, and the checks on it are skipped.
        s.engine->addEventListener(ObjectChangedEvent::OBJECT_MOVED, rt::Listener::function([&](const rt::EventPtr& e) {
                                       last = std::dynamic_pointer_cast<ObjectChangedEvent>(e);
                                   }));
        // The body case presses the middle of the first object, 20, 20. For a handle, the model to
        // ask depends on the selection: the box (first in the model list) for two objects, the
        // object itself for one.
        const QPointF from = c.handleRole == 0 ? QPointF(20, 20)
                             : c.objects == 2  ? s.handleAt(s.engine->modelList().front(), c.handleRole)
                                               : s.handleAt(a.model, c.handleRole);
        s.press(from.x(), from.y());
        s.move(from.x() + 5, from.y() + 30);
        s.move(from.x() + 10, from.y() + 40);
        // The release is at the point of the last move, so it ends the drag without adding a
        // further change of place.
        s.release(from.x() + 10, from.y() + 40);
        EXPECT_EQ(log.lines, c.expected) << c.what;
        if (c.handleRole == 0) {
            // The assertion stops the test before a missing event is dereferenced.
            ASSERT_TRUE(last);
            // The selection manager's own list travels, bubbling.
            EXPECT_EQ(last->relatedObjects, s.selection());
            EXPECT_TRUE(last->bubbles());
            EXPECT_FALSE(last->cancelable());
        }
    }
}

TEST_F(HandleEngineTest, APressWithoutMoveAndALockedSelectionDispatchNothing)
{
    EditorStage s;
    auto plain = s.add(0, 0, 40, 40);
    auto locked = s.add(100, 0, 40, 40, 0, true);
    uitest::EventLog log(*s.engine, {"objectMoving", "objectMoved", "objectResizing", "objectResized"});

    // The press alone selects the object. Without a move no drag begins, so neither a progress nor
    // an end event may follow.
    s.press(20, 20);
    s.release(20, 20);
    EXPECT_TRUE(holds(s.selection(), {plain.model}));

    // The press still selects the locked object, though the drag does not move it. That selection
    // is what gives it the corner handle looked up next.
    s.drag(QPointF(120, 20), QPointF(150, 60));
    const QPointF corner = s.handleAt(locked.model, HandleRoles::RESIZE_DOWN | HandleRoles::RESIZE_RIGHT);
    // The lock holds for the resize handle as well as for the body: the size stays 40 x 40 and
    // nothing is logged.
    s.drag(corner, corner + QPointF(30, 30));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u',').toStdString();
    expectGeometry(*locked.model, 100, 0, 40, 40);

    // The arrow keys still move a locked object, one pixel a press.
    for (std::uint32_t k : {tk::Keyboard::RIGHT, tk::Keyboard::RIGHT, tk::Keyboard::DOWN, tk::Keyboard::UP,
                            tk::Keyboard::UP, tk::Keyboard::LEFT, tk::Keyboard::SPACE})
        s.key(k);
    // Two presses right and one left give 100 + 1. One down and two up give 0 - 1. The space key
    // adds nothing.
    expectGeometry(*locked.model, 101, -1, 40, 40);
    // The nudge reaches the component through its model, yet it dispatches none of the logged move
    // events.
    EXPECT_EQ(locked.component->x(), 101);
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(HandleEngineTest, AHandleWithoutRoleIsClickedAndDragsNothing)
{
    EditorStage s;
    // The handle's place of 100 and 100 is a percentage of the object's size, which puts it at 40,
    // 40 on this 40 x 40 object. The drag below starts there.
    auto clickable = std::make_shared<HandleDefinitions::Set>(HandleDefinitions::Set{
        rt::make<os::ui::graphic::editor::HandleDescription>(HandleRoles::NO_ROLE, QPointF(100, 100), QPointF(0, 0))});
    auto a = s.add(0, 0, 40, 40, 0, false, *clickable);
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    std::vector<IHandlePtr> clicked;
    s.engine->addEventListener(HandleClickedEvent::HANDLE_CLICKED, rt::Listener::function([&](const rt::EventPtr& e) {
                                   auto event = std::dynamic_pointer_cast<HandleClickedEvent>(e);
                                   EXPECT_FALSE(e->bubbles());
                                   clicked.push_back(event->clickedHandle);
                                   // The copy for re-dispatch keeps the handle.
                                   EXPECT_EQ(std::dynamic_pointer_cast<HandleClickedEvent>(e->clone())->clickedHandle,
                                             event->clickedHandle);
                               }));
    uitest::EventLog log(*s.engine, {"objectMoving", "objectMoved"});
    s.drag(QPointF(40, 40), QPointF(80, 90));
    // The size is asserted first because the next line reads the first entry. Exactly one click is
    // expected for the whole press, move and release.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], s.engine->handlesOf(a.model).front());
    // A handle with no role takes the press, so the object beneath it is not dragged either,
    // although the pointer moves by (40, 50).
    EXPECT_TRUE(log.lines.isEmpty());
    expectGeometry(*a.model, 0, 0, 40, 40);
}

TEST_F(HandleEngineTest, AnObjectWithAMoveHandleIsMovedOnlyByIt)
{
    EditorStage s;
    auto a = s.add(0, 0, 100, 100, 0, false, HandleDefinitions::DEFAULT_PLUS_MOVE_DEFINITION());
    // The press on the body selects the object, which makes its handles appear, but the movement
    // has no effect.
    s.drag(QPointF(20, 20), QPointF(60, 60));
    EXPECT_TRUE(holds(s.selection(), {a.model}));
    expectGeometry(*a.model, 0, 0, 100, 100);

    // The move handle stands in the middle, at 50, 50. Dragging it to 80, 70 moves the object by
    // (30, 20).
    s.drag(s.handleAt(a.model, HandleRoles::MOVE), QPointF(80, 70));
    expectGeometry(*a.model, 30, 20, 100, 100);
}

TEST_F(HandleEngineTest, ArrowKeysNudgeEverySelectedObjectAndTheBoxByOnePixel)
{
    EditorStage s;
    auto a = s.add(0, 0, 10, 10);
    auto b = s.add(20, 30, 10, 10);
    s.press(5, 5);
    s.release(5, 5);
    // Shift adds the second object, and the same press starts a drag of both by (20, 10): the
    // first goes to 20, 10 and the second from 20, 30 to 40, 40.
    s.press(25, 35, true);
    s.move(45, 45);
    s.release(45, 45);
    expectGeometry(*a.model, 20, 10, 10, 10);
    expectGeometry(*b.model, 40, 40, 10, 10);
    // The log is opened after the drag, so it can only hold what the nudge dispatches.
    uitest::EventLog log(*s.engine, {"objectMoving", "objectMoved"});

    s.key(tk::Keyboard::RIGHT);
    expectGeometry(*a.model, 21, 10, 10, 10);
    expectGeometry(*b.model, 41, 40, 10, 10);
    const auto box = s.box();
    // After the drag the box runs from 20, 10 to 50, 50, which is 30 x 40. The key moves it one
    // pixel along with the objects, so its handles stay in place around them.
    expectGeometry(*box, 21, 10, 30, 40);
    EXPECT_TRUE(log.lines.isEmpty());

    // Nothing selected: nothing moves.
    s.engine->selectionManager()->clearSelection();
    // The engine keeps no memory of the objects it last nudged: once the selection is empty, the
    // key has nothing to act on.
    s.key(tk::Keyboard::RIGHT);
    expectGeometry(*a.model, 21, 10, 10, 10);
}

TEST_F(HandleEngineTest, HandlesFollowTheirModelAndTheBoxWaitsForTheRelease)
{
    EditorStage s;
    auto a = s.add(10, 20, 200, 100);
    auto b = s.add(300, 20, 10, 10);
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    // Eight resize handles and one rotate handle make up the default nine.
    ASSERT_EQ(s.engine->handlesOf(a.model).size(), 9u);
    EXPECT_EQ(s.handler->numChildren(), 9);
    // The top right corner is at 10 + 200 = 210, and the rotate handle stands 20 further right,
    // halfway down: 20 + 50 = 70.
    EXPECT_EQ(s.handleAt(a.model, HandleRoles::RESIZE_UP | HandleRoles::RESIZE_RIGHT), QPointF(210, 20));
    EXPECT_EQ(s.handleAt(a.model, HandleRoles::ROTATE), QPointF(230, 70));

    // The model is changed directly, with no pointer involved. Component and handles follow its
    // change event, so the rotate handle goes from 230 to 270.
    a.model->setX(50);
    EXPECT_EQ(a.component->x(), 50);
    EXPECT_EQ(s.handleAt(a.model, HandleRoles::ROTATE), QPointF(270, 70));

    // Several: the box's nine handles replace the object's; an outside
    // change leaves the box where it was.
    s.engine->selectionManager()->addToSelected(rt::toValue(b.model));
    // The multi-selection box is held from here on, to show that it is the model owning the
    // handles now.
    const auto box = s.engine->modelList().front();
    EXPECT_TRUE(s.engine->handlesOf(a.model).empty());
    EXPECT_EQ(s.engine->handlesOf(box).size(), 9u);
    EXPECT_EQ(s.handler->numChildren(), 9);
    b.model->setX(400);
    EXPECT_EQ(b.component->x(), 400);
    // The box still spans 50 to 310, from the first object's left edge to the second's old right
    // edge, hence 260 wide. Recomputed for the new x of 400 it would be 360.
    expectGeometry(*std::dynamic_pointer_cast<DragGeometry>(box), 50, 20, 260, 100);

    // Selected again alone, an object gets its handles once, not twice.
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    // The second call repeats the selection on purpose. Handles added without removing the old
    // ones would leave 18 children in the layer.
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    EXPECT_EQ(s.handler->numChildren(), 9);
    s.engine->selectionManager()->clearSelection();
    EXPECT_EQ(s.handler->numChildren(), 0);
}

TEST_F(HandleEngineTest, RotatedHandlesTurnWithTheirObject)
{
    struct Case {
        const char* what;
        double rotation;
        QPointF rightMiddle;
        double handleRotation;
    };
    // The object turns about its top left corner, 100, 50. Its right middle is (200, 50) in its
    // own frame, which a turn by 90 takes to (-50, 200) and so to 50, 250. A rotation that is not
    // a number counts as 0, giving 300, 100.
    const std::vector<Case> cases = {
        {"rotated by 90", 90, QPointF(50, 250), 90},
        {"rotation not a number", std::nan(""), QPointF(300, 100), 0},
    };
    for (const Case& c : cases) {
        EditorStage s;
        auto a = s.add(100, 50, 200, 100, c.rotation);
        s.engine->selectionManager()->setSelected(rt::toValue(a.model));
        const QPointF at = s.handleAt(a.model, HandleRoles::RESIZE_RIGHT);
        EXPECT_NEAR(at.x(), c.rightMiddle.x(), 1e-9) << c.what;
        EXPECT_NEAR(at.y(), c.rightMiddle.y(), 1e-9) << c.what;
        // The handles are turned as well as moved, each by the object's own rotation.
        for (const IHandlePtr& h : s.engine->handlesOf(a.model))
            EXPECT_NEAR(h->displayObject()->rotation(), c.handleRotation, 1e-9) << c.what;
    }
}

TEST_F(HandleEngineTest, UnregisteringASelectedComponentClearsTheWholeSelection)
{
    EditorStage s;
    auto a = s.add(0, 0, 10, 10);
    auto b = s.add(20, 0, 10, 10);
    auto c = s.add(40, 0, 10, 10);
    // The box comes first, at 0, 0 without a size, before any selection of several.
    ASSERT_EQ(s.engine->modelList().size(), 4u);
    // With three objects added, the list holds four models, because the engine puts its own box in
    // front.
    expectGeometry(*s.box(), 0, 0, 0, 0);

    s.select({&a, &b});
    std::shared_ptr<ObjectSelectionEvent> cleared;
    // The listener is added after the selection is made, so the pointer stays null until something
    // later changes the selection.
    s.engine->selectionManager()->addEventListener(SelectionEvent::SELECTION,
                                                   rt::Listener::function([&](const rt::EventPtr& e) {
                                                       cleared = std::dynamic_pointer_cast<ObjectSelectionEvent>(e);
                                                   }));
    s.engine->unregisterComponent(c.component); // not selected: the selection stays
    EXPECT_FALSE(cleared);
    // Taking out one of two selected models drops the other from the selection as well, though the
    // other stays registered.
    s.engine->unregisterModel(b.model);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->context().toString(), ObjectSelectionEvent::SELECTION_CLEARED);
    // The event carries the selection as it was before clearing, both models in order, while the
    // manager's list is already empty. A listener can therefore still learn which objects lost it.
    ASSERT_EQ(cleared->selection()->length(), 2);
    EXPECT_EQ(cleared->selection()->getItemAt(0).objectPtr(), a.model.get());
    EXPECT_EQ(cleared->selection()->getItemAt(1).objectPtr(), b.model.get());
    // Of the four models, the box and the first object are left.
    EXPECT_EQ(s.engine->modelList().size(), 2u);
    EXPECT_EQ(s.handler->numChildren(), 0);
    EXPECT_FALSE(s.engine->getComponent(b.model));

    // An unregistered component no longer selects.
    s.press(25, 5);
    // The component is still in the container at 20 to 30, so the press does hit it. It is only
    // the engine that no longer listens.
    EXPECT_EQ(s.selection()->length(), 0);
    // Unregistering what is not registered changes nothing.
    s.engine->unregisterComponent(b.component);
    // The first model is the engine's own box. Asking to unregister it must leave it in the list,
    // as selections of several depend on it.
    s.engine->unregisterModel(s.engine->modelList().front());
    EXPECT_EQ(s.engine->modelList().size(), 2u);
}

TEST_F(HandleEngineTest, ContainerChangesPlaceEveryComponentAgain)
{
    EditorStage s;
    auto a = s.add(30, 40, 10, 10);
    // Only the component is moved, so model and component disagree until the change event makes
    // the engine place it from the model again.
    a.component->setX(0);
    s.container->dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::CHANGE, true));
    EXPECT_EQ(a.component->x(), 30);
    // A change rising from a control inside the container counts too.
    a.component->setY(0);
    // The event has to bubble, since it starts at the component and the engine learns of it
    // through the container.
    a.component->dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::CHANGE, true));
    EXPECT_EQ(a.component->y(), 40);
}

// Limits the width to at least the given value; records the roles it saw.
class MinimumWidth : public rt::Object, public virtual os::ui::graphic::editor::IConstraint {
    RT_OBJECT
public:
    // The default value matters: the class factory further down makes the constraint without
    // arguments, so that handle's limit is 30.
    explicit MinimumWidth(double minimum = 30) : minimum(minimum) {}
    // The second geometry is the change since the start of the drag, not the resulting size. With
    // a start width of 200 and a change of -400 the result would be -200, so the change is raised
    // to 30 - 200 = -170.
    void applyConstraint(const DragGeometry& start, DragGeometry& translation, std::uint32_t role) override
    {
        // The role is noted even when nothing is limited, so the length of the list also counts
        // the calls.
        roles.push_back(role);
        if (start.width() + translation.width() < minimum)
            translation.setWidth(minimum - start.width());
    }
    double minimum;
    std::vector<std::uint32_t> roles;
};

} // namespace

// The class definition stands outside the unnamed namespace, which is closed before it and opened
// again after it.
RT_DEFINE_CLASS(MinimumWidth, "test::MinimumWidth", b)
{
    b.base<rt::Object>();
}

namespace {

TEST_F(HandleEngineTest, ConstraintsLimitDragsInTheirOrder)
{
    EditorStage s;
    auto general = rt::make<MinimumWidth>(30);
    auto own = rt::make<MinimumWidth>(50);
    // The default constraint is added before the object is registered, and the object brings a
    // stricter one of its own.
    s.engine->addDefaultConstraint(general);
    auto a = s.add(100, 50, 200, 100, 0, false, std::nullopt, {own});
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));

    // Dragging the right side far past the left: the own limit holds.
    const QPointF right = s.handleAt(a.model, HandleRoles::RESIZE_RIGHT);
    // The width would become 200 - 400. The general limit raises it to 30 and the object's own to
    // 50, and the larger minimum wins.
    s.drag(right, right + QPointF(-400, 0));
    expectGeometry(*a.model, 100, 50, 50, 100);
    // One entry, since the drag has one move and the handle drag runs the constraint once for it.
    EXPECT_EQ(general->roles, std::vector<std::uint32_t>({HandleRoles::RESIZE_RIGHT}));

    // The left side keeps the right one in place at the limit.
    const QPointF left = s.handleAt(a.model, HandleRoles::RESIZE_LEFT);
    // The object is already at its 50 limit, so pulling the left side right by 200 can change
    // nothing. Had only the width been limited, x would have run on past 100.
    s.drag(left, left + QPointF(200, 0));
    expectGeometry(*a.model, 100, 50, 50, 100);

    // A body drag passes the constraints twice per move, a nudge once, as MOVE.
    own->roles.clear();
    s.drag(QPointF(110, 60), QPointF(120, 60));
    s.key(tk::Keyboard::LEFT);
    // One move of the body makes two calls and the key press one, which gives three entries of
    // MOVE.
    EXPECT_EQ(own->roles, std::vector<std::uint32_t>(3, HandleRoles::MOVE));

    // A handle's own constraint factory applies while that handle drags.
    EditorStage t;
    // The handle description takes a factory rather than a constraint, so the instance is made by
    // the engine's side and the test can only see its effect on the width.
    auto factory = rt::make<rt::ClassFactory>(&MinimumWidth::staticClass());
    HandleDefinitions::Set set = {rt::make<os::ui::graphic::editor::HandleDescription>(
        HandleRoles::RESIZE_RIGHT, QPointF(100, 50), QPointF(0, 0), nullptr, factory)};
    auto b = t.add(0, 0, 100, 100, 0, false, set);
    t.engine->selectionManager()->setSelected(rt::toValue(b.model));
    const QPointF handle = t.handleAt(b.model, HandleRoles::RESIZE_RIGHT);
    t.drag(handle, handle + QPointF(-90, 0));
    // The drag asks for a width of 100 - 90 = 10, and the constraint holds it at 30.
    expectGeometry(*b.model, 0, 0, 30, 100);
}

} // namespace

namespace {

TEST_F(HandleEngineTest, PlacingTakesTheScrollOffAndLeavesConnectorsAlone)
{
    struct Case {
        const char* what;
        double scrollX, scrollY;
        QPointF component;
    };
    // The model at (100, 50); a scroll position below 0 counts as 0.
    const std::vector<Case> cases = {
        {"scrolled right and down", 30, 20, {70, 30}},
        {"scrolled before the start", -15, 20, {100, 30}},
        {"not scrolled", 0, 0, {100, 50}},
    };
    for (const Case& c : cases) {
        // The scene is built by hand because it needs a container that can scroll, which the
        // shared stage's container is not. It also has no stage, as placing works from model
        // changes alone.
        auto group = rt::make<tk::Group>();
        group->setHorizontalScrollPosition(c.scrollX);
        group->setVerticalScrollPosition(c.scrollY);
        auto handler = rt::make<tk::DisplayObjectContainer>();
        auto engine = rt::make<ObjectHandles>(group, handler);
        auto model = rt::make<DragGeometry>(0, 0, 40, 20);
        auto component = rt::make<tk::DisplayObjectContainer>();
        engine->registerComponent(model, component);
        engine->selectionManager()->setSelected(rt::toValue(model));
        // The model starts at 0, 0 and is moved only after registration, so the place checked next
        // is one the engine worked out.
        model->setX(100);
        model->setY(50);
        // The scroll position is subtracted from the model's place: 100 - 30 = 70 and 50 - 20 =
        // 30. With -15 taken as 0, x stays 100.
        EXPECT_EQ(QPointF(component->x(), component->y()), c.component) << c.what;
        // The first handle of the default set is the top left corner, so it must stand exactly
        // where the component does. The handle layer lies outside the group, and the scroll has to
        // be taken off there too.
        const auto topLeft = engine->handlesOf(model).front()->displayObject();
        EXPECT_EQ(QPointF(topLeft->x(), topLeft->y()), c.component) << c.what;

        // A connector draws itself from its ends and is never moved.
        auto connector = rt::make<os::ui::graphic::editor::Connector>();
        auto line = rt::make<DragGeometry>(0, 0, 10, 10);
        engine->registerComponent(line, connector);
        // The model does change, to 60, so an x of 0 on the connector shows that the engine
        // skipped it.
        line->setX(60);
        EXPECT_EQ(connector->x(), 0) << c.what;
    }
}

} // namespace

namespace {

TEST_F(HandleEngineTest, APressOrAKeyInsideNestedComponentsActsOnce)
{
    EditorStage s;
    auto outer = s.add(0, 0, 200, 200);
    // The pair is put together by hand because the add helper would place the component directly
    // in the container, not inside the outer one.
    auto inner = EditorStage::Object{rt::make<DragGeometry>(50, 50, 40, 40), rt::make<tk::DisplayObjectContainer>()};
    inner.component->setX(50);
    inner.component->setY(50);
    inner.component->setWidth(40);
    inner.component->setHeight(40);
    // The cast holds because the helper always makes its components as containers. The outer one
    // is at 0, 0, so the inner one's coordinates are the same in both.
    std::static_pointer_cast<tk::DisplayObjectContainer>(outer.component)->addChild(inner.component);
    s.engine->registerComponent(inner.model, inner.component);

    s.press(10, 10);
    s.release(10, 10);
    // If the outer component also acted on the bubbling press, Shift would take it out of the
    // selection and only the inner model would be left.
    s.press(70, 70, true); // Shift on the inner one, whose press bubbles through the outer one
    s.release(70, 70);
    EXPECT_TRUE(holds(s.selection(), {outer.model, inner.model}));

    s.engine->selectionManager()->setSelected(rt::toValue(inner.model));
    s.key(tk::Keyboard::RIGHT);
    // One key press gives 51. A key handled again at the outer component would give 52.
    EXPECT_EQ(inner.model->x(), 51);
}

} // namespace
