// Handles: their look and hover, the factory of element handles, the two
// ways of putting children into a layer, shared descriptions; and the
// engine's lifetime: dispose, components and models that die registered.

#include "os/ui/graphic/editor/DisplayListChildManager.h"
#include "os/ui/graphic/editor/ElementChildManager.h"
#include "os/ui/graphic/editor/ElementHandleFactory.h"
#include "os/ui/graphic/editor/HandleEngineSupport.h"
#include "os/ui/graphic/editor/SpriteHandle.h"
#include "os/ui/graphic/editor/VisualElementHandle.h"
#include "tk/containers/Group.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/RecordingCanvas.h"

namespace {

using namespace editortest;
using os::ui::graphic::editor::DisplayListChildManager;
using os::ui::graphic::editor::ElementChildManager;
using os::ui::graphic::editor::ElementHandleFactory;
using os::ui::graphic::editor::IHandle;
using os::ui::graphic::editor::SpriteHandle;
using os::ui::graphic::editor::VisualElementHandle;

using HandlesTest = uitest::UiTest;

// Replays an object's graphics into a recording canvas and returns the calls as text, so two looks
// can be compared without rendering. An object without graphics gives an empty list, which is how
// an undrawn handle shows.
QStringList drawing(tk::DisplayObject& handle)
{
    tk::RecordingCanvas canvas;
    if (handle.hasGraphics())
        handle.graphics().paint(canvas);
    return canvas.lines();
}

TEST_F(HandlesTest, HandlesDrawASquareThatLightsUpUnderThePointer)
{
    // The second pass swaps in an engine with the element factory. Both kinds of handle must draw
    // the same, as both are compared with one reference SpriteHandle.
    for (const bool element : {false, true}) {
        EditorStage s;
        // The engine is replaced before the object is added, so that the object is registered with
        // the new one.
        if (element)
            s.engine = rt::make<ObjectHandles>(s.container, s.handler, nullptr, rt::make<ElementHandleFactory>());
        auto a = s.add(100, 100, 50, 50);
        s.engine->selectionManager()->setSelected(rt::toValue(a.model));
        const IHandlePtr handle = s.engine->handlesOf(a.model).front();
        EXPECT_EQ(bool(std::dynamic_pointer_cast<VisualElementHandle>(handle)), element);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<SpriteHandle>(handle)), !element);
        EXPECT_EQ(handle->targetModel().objectPtr(), a.model.get());
        // A reference to the handle's live display object, so each later call to drawing sees the
        // look of that moment.
        tk::DisplayObject& shown = *handle->displayObject();
        const QStringList normal = drawing(shown);
        ASSERT_FALSE(normal.isEmpty());

        s.stage->mouseMove(100, 100, false); // over the top-left handle
        const QStringList over = drawing(shown);
        EXPECT_NE(over, normal);
        // Moving far away must bring back exactly the first drawing and not just something other
        // than the hover look.
        s.stage->mouseMove(300, 300, false);
        EXPECT_EQ(drawing(shown), normal);

        // The look itself: the square about the centre, its colours.
        SpriteHandle reference;
        EXPECT_TRUE(drawing(reference).isEmpty()); // nothing before the first redraw
        reference.redraw();
        EXPECT_EQ(drawing(reference), normal);
        // The bounds include the outline, which is 1 wide and centred on the edge, so half a unit
        // is taken off each side to reach the 10 x 10 square around (0, 0).
        EXPECT_EQ(reference.graphics().bounds().adjusted(0.5, 0.5, -0.5, -0.5), QRectF(-5, -5, 10, 10));
        // The hover look is built by hand from the same square with other colours; comparing the
        // recorded calls also fixes their order.
        tk::Graphics expected;
        expected.lineStyle(1, 0x3DFF40);
        expected.beginFill(0xC5FFC0);
        expected.drawRect(-5, -5, 10, 10);
        tk::RecordingCanvas canvas;
        expected.paint(canvas);
        EXPECT_EQ(over, canvas.lines());
    }
}

// The element manager has two paths: a visual element in a group goes through the group's element
// list, and other pairs go through the display list.
TEST_F(HandlesTest, ChildManagersPutElementsAndDisplayObjectsWhereTheyBelong)
{
    auto group = rt::make<tk::Group>();
    auto sprite = rt::make<tk::DisplayObjectContainer>();
    auto element = rt::make<VisualElementHandle>();
    auto plain = rt::make<SpriteHandle>();
    ElementChildManager elements;
    DisplayListChildManager displayList;

    elements.addChild(group, element);
    EXPECT_EQ(group->numElements(), 1);
    // The cast gives the address of the handle's IVisualElement part, which under multiple
    // inheritance may differ from the address of the handle itself.
    EXPECT_EQ(group->getElementAt(0).get(), static_cast<tk::IVisualElement*>(element.get()));
    elements.removeChild(group, element);
    EXPECT_EQ(group->numElements(), 0);

    // A plain container takes even a visual element through its display list.
    elements.addChild(sprite, element);
    elements.addChild(sprite, plain);
    EXPECT_EQ(sprite->numChildren(), 2);
    elements.removeChild(sprite, element);
    // The two managers can be mixed on a plain container, because both work on the same display
    // list there.
    displayList.removeChild(sprite, plain);
    EXPECT_EQ(sprite->numChildren(), 0);
    // Removing what is not a child changes nothing.
    displayList.removeChild(sprite, plain);
    displayList.addChild(group, plain);
    EXPECT_EQ(group->numChildren(), 1);
}

// Descriptions are shared by identity between objects, while handles are made per object. Changing
// a description in a shared set would therefore affect each object using that set.
TEST_F(HandlesTest, ObjectsSharingASetShareItsDescriptionsAndNotTheirHandles)
{
    EditorStage s;
    const auto& set = HandleDefinitions::NO_ROTATE_DEFINITION();
    auto a = s.add(0, 0, 10, 10, 0, false, set);
    auto b = s.add(50, 0, 10, 10, 0, false, set);
    s.engine->selectionManager()->setSelected(rt::toValue(a.model));
    // The copied pointers keep a's handles alive after the selection moves to b. Without that, a
    // new handle could get the address of an old one and the comparison below would mean nothing.
    const std::vector<IHandlePtr> first = s.engine->handlesOf(a.model);
    s.engine->selectionManager()->setSelected(rt::toValue(b.model));
    const std::vector<IHandlePtr> second = s.engine->handlesOf(b.model);
    ASSERT_EQ(first.size(), 8u);
    ASSERT_EQ(second.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        // Handles come in the order of their set, so the same index names the same description in
        // both lists.
        EXPECT_EQ(first[i]->handleDescriptor(), set[i]);
        EXPECT_EQ(second[i]->handleDescriptor(), set[i]);
        EXPECT_NE(first[i], second[i]);
    }
    // The engine's own sets are descriptions of its own, laid out as the shared default.
    EXPECT_EQ(s.engine->defaultHandles.size(), 9u);
    // The engine holds separate description objects for single and multiple selection, so changing
    // one set reaches neither the other nor the shared default.
    EXPECT_NE(s.engine->defaultHandles[0], HandleDefinitions::DEFAULT_DEFINITION()[0]);
    EXPECT_NE(s.engine->defaultHandles[0], s.engine->multiSelectHandles[0]);
    // The move handle's centre.
    auto c = s.add(10, 20, 200, 100, 0, false, HandleDefinitions::DEFAULT_PLUS_MOVE_DEFINITION());
    s.engine->selectionManager()->setSelected(rt::toValue(c.model));
    // The centre of the object: 10 + 200 / 2 = 110 and 20 + 100 / 2 = 70.
    EXPECT_EQ(s.handleAt(c.model, HandleRoles::MOVE), QPointF(110, 70));
}

// Disposing has to remove the handles, drop the models and stop listening to pointer, keys, models
// and container, even in the middle of a drag.
TEST_F(HandlesTest, ADisposedEngineIgnoresEverything)
{
    EditorStage s;
    auto a = s.add(0, 0, 40, 40);
    auto b = s.add(100, 0, 40, 40);
    s.press(20, 20);
    s.move(25, 25); // a drag under way when the engine goes
    // The press selected the object and put up its nine handles, so the zero after dispose shows a
    // removal.
    ASSERT_EQ(s.handler->numChildren(), 9);
    uitest::EventLog log(*s.engine, {"objectMoving", "objectMoved"});
    s.engine->dispose();
    EXPECT_EQ(s.handler->numChildren(), 0);

    // The rest of the drag, a press on the other object, a key, a model change and a container
    // event: one attempt for each way the engine could still react.
    s.move(60, 60);
    s.release(60, 60);
    s.press(120, 20);
    s.key(tk::Keyboard::RIGHT);
    a.model->setX(70);
    s.container->dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::CHANGE));
    // x is the 70 set by hand, and y is the 5 left by the drag before dispose. The later move to
    // (60, 60) had no effect.
    expectGeometry(*a.model, 70, 5, 40, 40);
    expectGeometry(*b.model, 100, 0, 40, 40);
    // The component keeps the x it got during the drag, since model changes are no longer passed
    // on to it.
    EXPECT_EQ(a.component->x(), 5);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(s.engine->modelList().empty());
    // A second dispose must do no harm.
    s.engine->dispose();

    // Dropping an engine detaches it the same way.
    EditorStage t;
    auto c = t.add(0, 0, 40, 40);
    t.press(20, 20);
    ASSERT_EQ(t.handler->numChildren(), 9);
    std::weak_ptr<ObjectHandles> gone = t.engine;
    t.engine.reset();
    // Resetting the only pointer frees the engine, which shows that its listeners and the stage
    // hold no owning reference to it, even with a press under way.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(t.handler->numChildren(), 0);
    t.move(30, 30);
    t.release(30, 30);
    expectGeometry(*c.model, 0, 0, 40, 40);
}

// The engine owns neither components nor models, so either half of a registered pair can vanish
// without being unregistered, and the remaining pairs have to go on working.
TEST_F(HandlesTest, ComponentsAndModelsThatDieRegisteredAreSkipped)
{
    EditorStage s;
    auto a = s.add(0, 0, 40, 40);
    auto b = s.add(100, 0, 40, 40);
    auto c = s.add(200, 0, 40, 40);
    std::weak_ptr<tk::DisplayObject> componentGone = a.component;
    std::weak_ptr<DragGeometry> modelGone = b.model;

    // The container also owns its child, so the component must leave it before the last reference
    // can go.
    s.container->removeChild(a.component);
    a.component.reset();
    EXPECT_TRUE(componentGone.expired());
    b.model.reset();
    EXPECT_TRUE(modelGone.expired());

    s.container->dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::CHANGE));
    s.press(120, 20); // b's component, whose model is gone
    EXPECT_EQ(s.selection()->length(), 0);
    // An intact pair can still be selected and dragged: (200, 0) plus the travel (10, 10) gives
    // (210, 10).
    s.drag(QPointF(220, 20), QPointF(230, 30));
    expectGeometry(*c.model, 210, 10, 40, 40);
    // The model changes while its component is gone, so there is nothing to update, and this must
    // pass quietly.
    a.model->setX(5);
    EXPECT_EQ(s.engine->modelList().size(), 3u); // the box, a's model and c's
    // Unregistering must also work from either side when the other half of the pair is already
    // dead.
    s.engine->unregisterModel(a.model);
    s.engine->unregisterComponent(b.component);
    // c is still wired up after the others are unregistered: its component follows the model from
    // y 10 back to 0.
    c.model->setY(0);
    EXPECT_EQ(c.component->y(), 0);
}

} // namespace
