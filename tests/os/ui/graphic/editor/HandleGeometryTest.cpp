// The geometry of drags: moving, resizing along the start geometry's axes,
// rotating about the centre, the anchors, and each object's share of a
// translation of the box around several.

#include "os/ui/graphic/editor/HandleEngineSupport.h"
#include "tk/events/KeyboardEvent.h"

#include <numbers>

namespace {

using namespace editortest;

using HandleGeometryTest = uitest::UiTest;

// Corner handles combine two of these with a bitwise or, as in UP | LEFT, so each role has to keep
// a bit of its own.
constexpr std::uint32_t UP = HandleRoles::RESIZE_UP;
constexpr std::uint32_t DOWN = HandleRoles::RESIZE_DOWN;
constexpr std::uint32_t LEFT = HandleRoles::RESIZE_LEFT;
constexpr std::uint32_t RIGHT = HandleRoles::RESIZE_RIGHT;

// The handle is dragged from its own centre and the model's final geometry is compared, so a row
// covers the whole path from pointer events through the engine to the model.
TEST_F(HandleGeometryTest, HandleDragsResizeAboutTheOppositeSide)
{
    // An object at (100, 50) of 200 x 100; its handle of that role dragged by the travel.
    struct Case {
        const char* what;
        double rotation;
        std::uint32_t role;
        QPointF travel;
        // The expected geometry after the drag. Position is the object's own origin, which for a
        // rotated object is its turned top-left corner and not the left edge of its outline.
        double x, y, width, height;
    };
    // Travel counts only along the axes the role names: the right middle ignores its 10 down, the
    // top middle its 7 sideways. A left or top handle moves the origin as well, so -20 on the left
    // gives x 80 and width 220. Sizes are not clamped at zero: 200 - 250 leaves a width of -50
    // while the origin stays. At 90 degrees the object's width runs down the screen, so a vertical
    // travel of 30 changes the width.
    const std::vector<Case> cases = {
        {"right middle", 0, RIGHT, {30, 10}, 100, 50, 230, 100},
        {"left middle", 0, LEFT, {-20, 0}, 80, 50, 220, 100},
        {"top middle", 0, UP, {7, -15}, 100, 35, 200, 115},
        {"bottom middle", 0, DOWN, {0, 25}, 100, 50, 200, 125},
        {"top left", 0, UP | LEFT, {-10, -20}, 90, 30, 210, 120},
        {"top right", 0, UP | RIGHT, {10, -20}, 100, 30, 210, 120},
        {"bottom left", 0, DOWN | LEFT, {-10, 20}, 90, 50, 210, 120},
        {"bottom right past the top left", 0, DOWN | RIGHT, {-250, -150}, 100, 50, -50, -50},
        {"rotated 90, right middle", 90, RIGHT, {0, 30}, 100, 50, 230, 100},
        {"rotated 90, left middle", 90, LEFT, {0, -30}, 100, 20, 230, 100},
    };
    for (const Case& c : cases) {
        // A new stage for each row keeps the selection and geometry of one drag out of the next.
        EditorStage s;
        auto a = s.add(100, 50, 200, 100, c.rotation);
        s.engine->selectionManager()->setSelected(rt::toValue(a.model));
        const QPointF from = s.handleAt(a.model, c.role);
        s.drag(from, from + c.travel);
        expectGeometry(*a.model, c.x, c.y, c.width, c.height, c.rotation, c.what);
    }
    // The far side of the rotated object stays where it was.
    EditorStage s;
    // The last row again, now checked at the side opposite the handle. That side started at y = 50
    // + 200 = 250.
    auto a = s.add(100, 50, 200, 100, 90);
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    const QPointF from = s.handleAt(a.model, LEFT);
    s.drag(from, from + QPointF(0, -30));
    // The far end of the top edge is the origin plus the width turned by the rotation: (100, 20)
    // plus (0, 230) gives (100, 250), the same point as before the drag.
    const QPointF farSide = QPointF(a.model->x(), a.model->y()) +
                            ObjectHandles::getRotatedRectPoint(std::numbers::pi / 2, QPointF(a.model->width(), 0));
    EXPECT_NEAR(farSide.x(), 100, 1e-9);
    EXPECT_NEAR(farSide.y(), 250, 1e-9);
}

// The angle comes from how far the pointer turns around the centre, and the origin has to move
// with it because the model stores a corner and not the centre.
TEST_F(HandleGeometryTest, TheRotateHandleTurnsAboutTheCentre)
{
    EditorStage s;
    auto a = s.add(0, 0, 100, 50, 0, false, HandleDefinitions::DEFAULT_DEFINITION());
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    // The handle stands 20 to the right of the right edge's middle, (100, 25). The drag below uses
    // these coordinates directly, so the test stops here if the layout differs.
    ASSERT_EQ(s.handleAt(a.model, HandleRoles::ROTATE), QPointF(120, 25));
    // Seen from the centre (50, 25) the pointer goes from (70, 0) to (0, 70), a quarter turn. The
    // half size (50, 25) turned by 90 is (-25, 50), and the centre less that gives the new origin
    // (75, -25).
    s.drag(QPointF(120, 25), QPointF(50, 95));
    expectGeometry(*a.model, 75, -25, 100, 50, 90);
    const QPointF centre = QPointF(75, -25) + ObjectHandles::getRotatedRectPoint(std::numbers::pi / 2, QPointF(50, 25));
    EXPECT_NEAR(centre.x(), 50, 1e-9);
    EXPECT_NEAR(centre.y(), 25, 1e-9);
}

// Resizing the box scales both the offset of each object from the box's origin and its size.
TEST_F(HandleGeometryTest, TheBoxSharesItsChangeAmongTheObjects)
{
    // A at (0, 0) and B at (20, 30), both 10 x 10: their box is (0, 0) 30 x 40.
    EditorStage s;
    auto a = s.add(0, 0, 10, 10);
    auto b = s.add(20, 30, 10, 10);
    s.select({&a, &b});
    const auto box = s.box();
    expectGeometry(*box, 0, 0, 30, 40);

    const QPointF right = s.handleAt(box, RIGHT);
    // The box grows from 30 to 60 wide, a factor of 2. B's offset 20 becomes 40 and both widths go
    // from 10 to 20; heights and y stay, as the vertical factor is 1.
    s.drag(right, right + QPointF(30, 0));
    expectGeometry(*box, 0, 0, 60, 40, 0, "box after resize");
    expectGeometry(*a.model, 0, 0, 20, 10, 0, "A");
    expectGeometry(*b.model, 40, 30, 20, 10, 0, "B");
}

// While the button is down the box keeps its size and carries the angle. The release measures the
// objects afresh and gives an upright box with rotation 0.
TEST_F(HandleGeometryTest, TheBoxTurnsTheSelectionRigidlyAndStandsUpAfterTheRelease)
{
    EditorStage s;
    auto a = s.add(0, 0, 10, 10);
    auto b = s.add(20, 30, 10, 10);
    s.select({&a, &b});
    const auto box = s.box();
    ASSERT_EQ(s.handleAt(box, HandleRoles::ROTATE), QPointF(50, 20));

    s.press(50, 20);
    // Around the centre (15, 20) the pointer turns from (35, 0) to (0, 35), which is 90 degrees.
    // The box's origin goes to (35, 5), and B's offset (20, 30) turns into (-30, 20), which puts B
    // at (5, 25).
    s.move(15, 55);
    expectGeometry(*box, 35, 5, 30, 40, 90, "box during the drag");
    expectGeometry(*a.model, 35, 5, 10, 10, 90, "A");
    expectGeometry(*b.model, 5, 25, 10, 10, 90, "B");
    s.release(15, 55);
    // Turned by 90, A covers x 25 to 35 and y 5 to 15, and B covers x -5 to 5 and y 25 to 35. The
    // upright box around both is therefore 40 x 30 from (-5, 5).
    expectGeometry(*box, -5, 5, 40, 30, 0, "box after the release");
    // Its handles stand around the new box.
    EXPECT_EQ(s.handleAt(box, UP | LEFT), QPointF(-5, 5));
}

TEST_F(HandleGeometryTest, MovingSeveralKeepsTheirShapesAndReadsRotationsFromTheTopEdge)
{
    EditorStage s;
    auto a = s.add(100, 100, 40, 20, 200);
    auto b = s.add(200, 150, 30, 10, 200);
    s.select({&a, &b});
    // This point is outside A's turned rectangle but inside the box around both objects, so the
    // press is meant for the group and not for A alone.
    s.press(110, 110);
    s.move(120, 117);
    s.release(120, 117);
    // Both objects shift by the travel (10, 7) and keep their sizes. The rotation 200 comes back
    // as 200 - 360 = -160, the same direction under another number, so code that compares
    // rotations must not expect the original value.
    expectGeometry(*a.model, 110, 107, 40, 20, -160, "A");
    expectGeometry(*b.model, 210, 157, 30, 10, -160, "B");
}

// With a width of 0 the ratio of new to old width would be 0 / 0, so changes to the box have to
// reach the objects without it on that axis.
TEST_F(HandleGeometryTest, ABoxWithoutExtentAlongAnAxisStillMovesAndResizes)
{
    // Two lines on one vertical: the box has no width.
    EditorStage s;
    auto a = s.add(50, 0, 0, 20);
    auto b = s.add(50, 40, 0, 20);
    s.select({&a, &b});
    const auto box = s.box();
    expectGeometry(*box, 50, 0, 0, 60);

    // The key event goes to A's component alone, yet both objects move by 1, because the nudge
    // applies to the selection.
    a.component->dispatchEvent(
        rt::makeEvent<tk::KeyboardEvent>(tk::KeyboardEvent::KEY_DOWN, true, true, 0, tk::Keyboard::RIGHT));
    expectGeometry(*a.model, 51, 0, 0, 20, 0, "A after a nudge");
    expectGeometry(*b.model, 51, 40, 0, 20, 0, "B after a nudge");

    const QPointF bottom = s.handleAt(box, DOWN);
    // The height goes from 60 to 120, a factor of 2 on the vertical axis only: A's height 20
    // becomes 40, and B's offset 40 becomes 80.
    s.drag(bottom, bottom + QPointF(0, 60));
    expectGeometry(*a.model, 51, 0, 0, 40, 0, "A after the resize");
    expectGeometry(*b.model, 51, 80, 0, 40, 0, "B after the resize");
}

TEST_F(HandleGeometryTest, AnchorProportionsAndRotatedPoints)
{
    EXPECT_NEAR(ObjectHandles::toDegrees(ObjectHandles::toRadians(37.5)), 37.5, 1e-12);
    EXPECT_NEAR(ObjectHandles::toRadians(180), std::numbers::pi, 1e-12);
    struct Case {
        double angle;
        QPointF point, origin, expected;
    };
    // The y axis points down, so a positive angle turns clockwise on screen and takes (10, 0) to
    // (0, 10). With an origin, the offset from it is turned and the origin added back: (10, 5)
    // about (5, 5) has the offset (5, 0), which half a turn makes (-5, 0), giving (0, 5).
    const std::vector<Case> cases = {
        {std::numbers::pi / 2, {10, 0}, {0, 0}, {0, 10}},
        {std::numbers::pi, {10, 5}, {5, 5}, {0, 5}},
        {-std::numbers::pi / 2, {0, 10}, {0, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        const QPointF p = ObjectHandles::getRotatedRectPoint(c.angle, c.point, c.origin);
        // A tolerance is needed because the cosine of a floating-point quarter turn is tiny but
        // not exactly 0.
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9);
    }
}

} // namespace
