/*
 * Tests a tree of display objects: how it keeps its children, converts points, sends events, clips
 * painting, finds mouse targets and applies masks. Trees are built from small named containers
 * whose offsets add up from parent to child, so the expected global values can be worked out by
 * hand. Results are read back as names, points, recorded draw commands or pixels. Within a test
 * the steps build on one tree that is changed and checked again, so moving a step alters what
 * later lines see.
 */
#include "rt/core/Error.h"
#include "tk/QStringPrinter.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/graphics/RecordingCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The size is set explicitly because the box draws nothing: width and height alone give it an area
// for bounds and hit tests. x and y count from whatever parent it is added to later.
DisplayObjectContainerPtr box(const QString& name, double x, double y, double w, double h)
{
    auto b = rt::make<DisplayObjectContainer>();
    b->setName(name);
    b->setX(x);
    b->setY(y);
    b->setWidth(w);
    b->setHeight(h);
    return b;
}

// The child order runs c, a, b after the inserts, then a, b, c once c moves to index 2, then b, c,
// a after a is added again. The re-added child is moved, not listed twice, so the count stays 3.
TEST(DisplayListTest, ChildListOperationsAndTheirErrors)
{
    auto root = box("root", 0, 0, 100, 100);
    auto a = box("a", 0, 0, 1, 1);
    auto b = box("b", 0, 0, 1, 1);
    auto c = box("c", 0, 0, 1, 1);
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(0), c);
    EXPECT_EQ(root->getChildIndex(b), 2);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(a->parent(), root.get());

    root->setChildIndex(c, 2);
    EXPECT_EQ(root->getChildAt(2), c);
    root->addChild(a); // re-adding moves it to the top
    EXPECT_EQ(root->getChildAt(2), a);

    // With three children the valid indices are 0 to 2, so reading 3 is already out of range, and
    // inserting at 5 would leave a gap.
    EXPECT_THROW(root->addChildAt(box("x", 0, 0, 1, 1), 5), rt::RangeError);
    EXPECT_THROW(root->getChildAt(3), rt::RangeError);
    EXPECT_THROW(root->removeChild(box("x", 0, 0, 1, 1)), rt::ArgumentError);
    // a is inside root here, so taking root in would close a loop and a walk up the parents would
    // never end.
    EXPECT_THROW(a->addChild(root), rt::ArgumentError);
    EXPECT_THROW(root->addChild(root), rt::ArgumentError);
    EXPECT_THROW(root->addChild(nullptr), rt::TypeError);

    // Moving to another container takes the child from the first.
    auto other = box("other", 0, 0, 1, 1);
    other->addChild(b);
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(b->parent(), other.get());

    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(other->contains(b.get()));
    EXPECT_FALSE(root->contains(b.get()));
}

TEST(DisplayListTest, DefaultNamesAreUniquePerObject)
{
    auto a = rt::make<DisplayObject>();
    auto b = rt::make<DisplayObject>();
    EXPECT_TRUE(a->name().startsWith(QStringLiteral("DisplayObject")));
    EXPECT_NE(a->name(), b->name());
    EXPECT_EQ(a->name(), a->name());
    EXPECT_NE(a->uid(), b->uid());
}

// inner joins outer before the listeners exist, so its own "added" is not recorded. Joining the
// stage changes only outer's parent but gives both objects a stage: two events for outer, one for
// inner, parent first. Leaving mirrors this.
TEST(DisplayListTest, StageEventsReachTheWholeSubtreeTopDown)
{
    auto stage = rt::make<StageRoot>();
    auto outer = box("outer", 0, 0, 10, 10);
    auto inner = box("inner", 0, 0, 10, 10);
    outer->addChild(inner);
    QStringList seen;
    for (const auto& obj : {outer, inner})
        for (const QString& type : {ComponentEvent::ADDED, ComponentEvent::ADDED_TO_STAGE, ComponentEvent::REMOVED,
                                    ComponentEvent::REMOVED_FROM_STAGE}) {
            // The listener is stored in the object it reports on, so capturing the shared pointer
            // would make a cycle that keeps the object alive.
            DisplayObject* o = obj.get();
            obj->addEventListener(type, rt::Listener::function([&seen, o](const rt::EventPtr& e) {
                                      if (e->eventPhase() == rt::EventPhase::AtTarget)
                                          seen.append(o->name() + QLatin1Char(':') + e->type());
                                  }));
        }
    stage->addChild(outer);
    EXPECT_EQ(seen, (QStringList{"outer:added", "outer:addedToStage", "inner:addedToStage"}));
    EXPECT_EQ(inner->stage(), stage.get());
    seen.clear();
    stage->removeChild(outer);
    EXPECT_EQ(seen, (QStringList{"outer:removed", "outer:removedFromStage", "inner:removedFromStage"}));
    EXPECT_EQ(inner->stage(), nullptr);
}

// Offsets add up through the parents: 5,5 plus b's 10,20 plus a's 100,50 gives 115,75. Each
// setting on a is put back before the next, so an expected point shows one effect alone.
TEST(DisplayListTest, CoordinatesFollowPositionScaleRotationAndScroll)
{
    auto root = box("root", 0, 0, 400, 400);
    auto a = box("a", 100, 50, 100, 100);
    auto b = box("b", 10, 20, 20, 20);
    root->addChild(a);
    a->addChild(b);
    EXPECT_EQ(b->localToGlobal({5, 5}), QPointF(115, 75));
    EXPECT_EQ(b->globalToLocal({115, 75}), QPointF(5, 5));

    // The parent's scale also stretches b's offset: 100 + 2 * 10 = 120, with y unchanged.
    a->setScaleX(2);
    EXPECT_EQ(b->localToGlobal({0, 0}), QPointF(120, 70));
    a->setScaleX(1);
    // A quarter turn takes b's offset 10,20 to -20,10 about a's origin, hence 80,60. The tolerance
    // allows for the cosine of 90 degrees not being exactly 0 in floating point.
    a->setRotation(90);
    const QPointF p = b->localToGlobal({0, 0});
    EXPECT_NEAR(p.x(), 80, 1e-9);
    EXPECT_NEAR(p.y(), 60, 1e-9);
    a->setRotation(0);
    // Scrolling to x = 10 shifts the content the other way: 110 - 10 = 100.
    a->setScrollRect(QRectF(10, 0, 100, 100));
    EXPECT_EQ(b->localToGlobal({0, 0}), QPointF(100, 70));

    // Bounds of a subtree in another object's space.
    a->setScrollRect(std::nullopt);
    EXPECT_EQ(a->getBounds(root.get()), QRectF(100, 50, 100, 100));
    EXPECT_EQ(b->getBounds(root.get()), QRectF(110, 70, 20, 20));
}

// A tree for hit testing: the stage holds `panel`, which holds `button`
// (with `icon` inside) and `overlay` on top of part of the button.
struct HitTree {
    // On the stage the panel covers 10..210 by 10..110, the button 30..110 by 30..70, the icon
    // 35..45 both ways and the overlay 70..150 by 30..70. Button and overlay share 70..110, where
    // sibling order decides the hit.
    StageRootPtr stage = rt::make<StageRoot>();
    DisplayObjectContainerPtr panel = box("panel", 10, 10, 200, 100);
    DisplayObjectContainerPtr button = box("button", 20, 20, 80, 40);
    DisplayObjectContainerPtr icon = box("icon", 5, 5, 10, 10);
    DisplayObjectContainerPtr overlay = box("overlay", 60, 20, 80, 40);

    HitTree()
    {
        stage->setStageSize(360, 640);
        stage->addChild(panel);
        panel->addChild(button);
        button->addChild(icon);
        // Added after the button, so it lies above it; the other order would change the hits where
        // they overlap.
        panel->addChild(overlay);
    }
    // The point is in stage coordinates although the search starts at the panel. A miss becomes
    // "-", so it compares like a name.
    QString at(double x, double y) const
    {
        DisplayObject* t = panel->findMouseTarget({x, y});
        return t ? t->name() : QStringLiteral("-");
    }
};

// A box that draws a rectangle over its size.
DisplayObjectContainerPtr filledBox(const QString& name, double x, double y, double w, double h)
{
    auto b = box(name, x, y, w, h);
    b->graphics().beginFill(0x3399FE);
    b->graphics().drawRect(0, 0, w, h);
    b->graphics().endFill();
    return b;
}

// A subtree may be skipped only if nothing in it reaches the clip. "reaching" starts at 600, but
// its child at -590 lands at 10, inside the clip, while "outside" stays at 600 and is left out.
TEST(DisplayListTest, PaintingSkipsOnlySubtreesWhollyOutsideTheClip)
{
    auto root = box("root", 0, 0, 0, 0);
    // Below the clip with all it holds.
    auto away = filledBox("away", 0, 500, 100, 50);
    away->addChild(filledBox("awayChild", 10, 10, 20, 20));
    // Below the clip too, but one child reaches back into it.
    auto reaching = filledBox("reaching", 0, 600, 100, 50);
    reaching->addChild(filledBox("outside", 0, 0, 20, 20));
    reaching->addChild(filledBox("inside", 0, -590, 20, 20));
    root->addChild(away);
    root->addChild(reaching);
    root->addChild(filledBox("shown", 50, 50, 10, 10));

    tk::RecordingCanvas canvas;
    canvas.clipRect(QRectF(0, 0, 100, 100));
    tk::DisplayListPainter::paintContents(*root, canvas);
    // A filled box draws one rectangle at its own origin, so the translation of a command tells
    // which box it came from. root draws nothing and adds no entry.
    QStringList origins;
    for (const auto& command : canvas.commands())
        origins << QStringLiteral("%1,%2").arg(command.transform.dx()).arg(command.transform.dy());
    // "reaching" itself is drawn (its subtree may show), then "inside" at 0,10, then "shown".
    EXPECT_EQ(origins, QStringList({"0,600", "0,10", "50,50"}));
    // Saves and restores must balance even where a subtree is skipped, or later drawing would
    // inherit a stale transform or clip.
    EXPECT_EQ(canvas.saveDepth(), 0);
}

TEST(DisplayListTest, HitTestingFindsTheInnermostTargetHonouringMouseFlags)
{
    struct Case {
        const char* what;
        std::function<void(HitTree&)> setup;
        double x, y;
        const char* expected;
    };
    // 36,36 hits the icon, 50,50 the button beside it, 80,40 the overlap and 200,100 the bare
    // panel. Clearing mouseEnabled removes only that object as a target; clearing mouseChildren
    // makes it answer for what it holds. The scroll rectangle leaves the panel 10..60 of the
    // stage, so 80,40 misses and 36,36 still hits.
    const std::vector<Case> cases = {
        {"innermost child", [](HitTree&) {}, 36, 36, "icon"},
        {"the container itself", [](HitTree&) {}, 50, 50, "button"},
        {"topmost sibling wins", [](HitTree&) {}, 80, 40, "overlay"},
        {"panel background", [](HitTree&) {}, 200, 100, "panel"},
        {"outside everything", [](HitTree&) {}, 300, 300, "-"},
        {"mouseChildren off makes the container the target", [](HitTree& t) { t.button->setMouseChildren(false); }, 36,
         36, "button"},
        {"mouseEnabled off lets the click through to what is below",
         [](HitTree& t) { t.overlay->setMouseEnabled(false); }, 80, 40, "button"},
        {"an invisible object is skipped", [](HitTree& t) { t.overlay->setVisible(false); }, 80, 40, "button"},
        {"a disabled container still passes to its children", [](HitTree& t) { t.button->setMouseEnabled(false); }, 36,
         36, "icon"},
        {"a disabled container's own area falls to the parent", [](HitTree& t) { t.button->setMouseEnabled(false); },
         50, 50, "panel"},
        {"a scroll rectangle clips hits", [](HitTree& t) { t.panel->setScrollRect(QRectF(0, 0, 50, 50)); }, 80, 40,
         "-"},
        {"inside the scroll rectangle", [](HitTree& t) { t.panel->setScrollRect(QRectF(0, 0, 50, 50)); }, 36, 36,
         "icon"},
    };
    for (const auto& c : cases) {
        // A new tree for each case, since the flags set by one would carry over into the next.
        HitTree tree;
        c.setup(tree);
        EXPECT_EQ(tree.at(c.x, c.y), QString::fromUtf8(c.expected)) << c.what;
    }
    HitTree tree;
    EXPECT_TRUE(tree.button->hitTestPoint(36, 36));
    EXPECT_FALSE(tree.button->hitTestPoint(200, 100));
}

TEST(DisplayListTest, EventsCaptureDownThenBubbleUpAndStopWhereAsked)
{
    HitTree tree;
    QStringList order;
    // The phase is read from the event and not from the registration flag, so a listener called in
    // the wrong phase shows up in the order.
    const auto listen = [&order](const DisplayObjectPtr& obj, bool capture) {
        DisplayObject* o = obj.get();
        obj->addEventListener(MouseEvent::CLICK, rt::Listener::function([&order, o, capture](const rt::EventPtr& e) {
                                  const char* phase = e->eventPhase() == rt::EventPhase::Capturing  ? "capture"
                                                      : e->eventPhase() == rt::EventPhase::AtTarget ? "target"
                                                                                                    : "bubble";
                                  order.append(o->name() + QLatin1Char(' ') + QLatin1String(phase));
                                  Q_UNUSED(capture);
                              }),
                              capture);
    };
    for (const DisplayObjectPtr& o : std::initializer_list<DisplayObjectPtr>{tree.stage, tree.panel, tree.button}) {
        listen(o, true);
        listen(o, false);
    }
    listen(tree.icon, false);
    tree.icon->dispatchEvent(rt::makeEvent<MouseEvent>(MouseEvent::CLICK));
    const QStringList expected = {"StageRoot capture", "panel capture", "button capture",  "icon target",
                                  "button bubble",     "panel bubble",  "StageRoot bubble"};
    // The stage has no name of its own: give it one for the table.
    QStringList named = order;
    for (QString& s : named)
        if (s.startsWith(tree.stage->name()))
            s.replace(0, tree.stage->name().size(), QStringLiteral("StageRoot"));
    EXPECT_EQ(named, expected);

    order.clear();
    // Registered without capture, so it acts on the way up, after the button's recording listener.
    // Three captures, the target and the button's bubble make five.
    tree.button->addEventListener(MouseEvent::CLICK,
                                  rt::Listener::function([](const rt::EventPtr& e) { e->stopPropagation(); }));
    tree.icon->dispatchEvent(rt::makeEvent<MouseEvent>(MouseEvent::CLICK));
    EXPECT_EQ(order.size(), 5) << "stopped at the button: the panel and the stage hear no bubble";

    // A non-bubbling event gets the capture phase but no bubble phase.
    order.clear();
    // The stopping listener is still attached but is not reached: three captures and the target
    // make four.
    tree.icon->dispatchEvent(rt::makeEvent<MouseEvent>(MouseEvent::CLICK, false));
    EXPECT_EQ(order.size(), 4);
    EXPECT_TRUE(tree.icon->willTrigger(MouseEvent::CLICK));
    EXPECT_FALSE(tree.icon->willTrigger(MouseEvent::MOUSE_DOWN));
}

} // namespace

namespace {
QColor pixelOf(DisplayObject& root, int x, int y)
{
    QImage image = PainterCanvas::createImage(QSizeF(100, 100), 1, Qt::white);
    {
        // The block ends the painter before the image is read. The canvas, declared second, is
        // destroyed before the painter it draws with.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        DisplayListPainter::paintContents(root, canvas);
    }
    return QColor::fromRgb(image.pixel(x, y));
}
} // namespace

TEST(DisplayListTest, AGroupMasksAnotherWithWhatItDrawsAndIsNotPaintedItself)
{
    // The mask is a group moved by 30 holding a rounded rectangle at 10: it
    // draws on 40..80, 40..80 of the root, in the masked box's space 30..70.
    auto root = box("root", 0, 0, 100, 100);
    auto masked = filledBox("masked", 10, 10, 90, 90);
    auto mask = box("mask", 30, 30, 0, 0);
    auto shape = box("shape", 10, 10, 40, 40);
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRoundRect(0, 0, 40, 40, 20, 20);
    shape->graphics().endFill();
    mask->addChild(shape);
    mask->setAlpha(0); // a mask is never seen: its alpha does not matter
    root->addChild(masked);
    root->addChild(mask);
    masked->setMask(mask);
    EXPECT_TRUE(mask->isMask());

    const QColor fill = QColor::fromRgb(0x3399FE);
    // 20,20 and 85,60 are on the masked box but outside the mask's 40..80. 41,41 is within that
    // square, yet in a corner the rounding cuts off, so the drawn shape masks and not its bounds.
    struct Case {
        int x, y;
        bool shows;
    } cases[] = {{60, 60, true}, {45, 60, true}, {20, 20, false}, {85, 60, false}, {41, 41, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pixelOf(*root, c.x, c.y) == fill, c.shows) << c.x << "," << c.y;
    // Never the mask's own red.
    EXPECT_NE(pixelOf(*root, 60, 60), QColor(Qt::red));

    // Given to another object, the mask unmasks the first one.
    auto other = filledBox("other", 0, 0, 5, 5);
    root->addChild(other);
    // A mask serves one object at a time, so taking it over must also clear the first owner's
    // link; 20,20 then shows the fill again.
    other->setMask(mask);
    EXPECT_EQ(masked->mask(), nullptr);
    EXPECT_EQ(pixelOf(*root, 20, 20), fill);
    EXPECT_THROW(other->setMask(other), rt::ArgumentError);

    // Cleared, the mask is painted as any object again; a dropped mask leaves nothing behind.
    other->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
    // The mask follows the masked box among root's children, so once opaque and painted normally
    // it covers it.
    mask->setAlpha(1);
    EXPECT_EQ(pixelOf(*root, 60, 60), QColor(Qt::red));
    other->setMask(mask);
    root->removeChild(mask);
    // With the child list and these pointers gone nothing else owns the mask, so a null mask()
    // shows that the masked object does not keep it alive.
    mask.reset();
    shape.reset();
    EXPECT_EQ(other->mask(), nullptr);
}
