// The graphic editor on the handle engine: editing on and off, the
// selection and its relays, components, connectors, and the rebuilds that
// drop an engine.

#include "os/ui/graphic/GraphicEditor.h"

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/event/CopyAndPasteEvent.h"
#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/HandleRoles.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/input/Keyboard.h"

namespace {

using os::ui::graphic::GraphicEditor;
using os::ui::graphic::editor::DragGeometry;
using os::ui::graphic::editor::HandleRoles;
using os::ui::graphic::editor::IConnector;
using os::ui::graphic::editor::IHandleablePtr;
using os::ui::graphic::editor::ObjectHandles;

// An edited container on a stage with a layer group above it that takes
// both the handles and the decorators, and an editor over the two.
struct GraphicEditorTest : uitest::UiTest {
    // Members are built in the order declared and destroyed in reverse, so the clock is there
    // before the stage and outlives it.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::UIComponent> container = rt::make<tk::UIComponent>();
    tk::GroupPtr layer = rt::make<tk::Group>();
    // Null until SetUp has put the container and the layer on the stage.
    std::shared_ptr<GraphicEditor> editor;
    // The contexts of the SELECTION events heard from the editor, in order. An event of the
    // engine's own type gets a suffix, so one passed on unconverted makes the list comparisons
    // fail.
    QStringList heard;

    // Keeps hold of both halves of a pair, so that a test can add the same pair again after the
    // editor has dropped it.
    struct Item {
        std::shared_ptr<DragGeometry> model;
        std::shared_ptr<tk::UIComponent> component;
    };

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(800, 600);
        container->setWidth(800);
        container->setHeight(600);
        // The container goes in first: later children lie above earlier ones, which puts the
        // handles over the components.
        stage->addChild(container);
        stage->addChild(layer);
        editor = rt::make<GraphicEditor>(container, layer, layer);
        editor->addEventListener(GraphicEditor::SELECTION, rt::Listener::function([this](const rt::EventPtr& e) {
                                     const auto s = std::static_pointer_cast<os::kernel::event::SelectionEvent>(e);
                                     // The cast to SelectionEvent above would succeed for a
                                     // subclass too, so the engine's event type is tested for
                                     // separately.
                                     const bool plain =
                                         !std::dynamic_pointer_cast<os::ui::graphic::editor::ObjectSelectionEvent>(e);
                                     heard << s->context().toString() + (plain ? "" : " (engine's own)");
                                 }));
    }
    // Gives model and component the same box and registers the pair. With the default size,
    // add(100, 100) covers 100 to 140 across and 100 to 130 down, so a click at 110, 110 lands on
    // it.
    Item add(double x, double y, double w = 40, double h = 30)
    {
        Item item{rt::make<DragGeometry>(x, y, w, h), rt::make<tk::UIComponent>()};
        item.component->setX(x);
        item.component->setY(y);
        item.component->setWidth(w);
        item.component->setHeight(h);
        editor->addComponent(rt::toValue(item.model), item.component);
        return item;
    }
    // Press and release fall on the same point, so nothing is dragged. With shift the press
    // extends the selection instead of starting a new one.
    void click(double x, double y, bool shift = false)
    {
        stage->mouseDown(x, y, shift ? tk::StageRoot::Shift : tk::StageRoot::NoModifier);
        stage->mouseUp(x, y);
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    // Needs editing switched on, because objectHandles() is null before that.
    bool hasRotateHandle(const IHandleablePtr& model) const
    {
        for (const auto& handle : editor->objectHandles()->handlesOf(model))
            if (HandleRoles::isRotate(handle->handleDescriptor()->role()))
                return true;
        return false;
    }
};

TEST_F(GraphicEditorTest, EditingBuildsOnceAndOffLeavesComponentsShownButNotEditable)
{
    EXPECT_FALSE(editor->objectHandles());
    auto early = add(10, 10);
    EXPECT_EQ(early.component->parent(), container.get()) << "added while off, still shown";
    // While editing is off there is no list at all, which differs from the empty list of an editor
    // that is on with nothing selected.
    EXPECT_FALSE(editor->selectedModels());
    EXPECT_TRUE(editor->selectedModel().isNull());
    EXPECT_FALSE(editor->getComponent(rt::toValue(early.model)));
    // Without an engine this does nothing and, unlike a clear with editing on, sends no event.
    editor->clearSelection();
    EXPECT_TRUE(heard.isEmpty());

    editor->setEditable(true);
    const auto engine = editor->objectHandles();
    ASSERT_TRUE(engine);
    editor->setEditable(true);
    EXPECT_EQ(editor->objectHandles(), engine) << "the same value builds nothing";
    // The point lies inside the early component, which covers 10 to 50 across and 10 to 40 down,
    // so a miss is not the reason for the empty selection.
    click(20, 20);
    EXPECT_EQ(editor->selectedModels()->length(), 0) << "added while off, not registered";

    auto item = add(100, 100);
    click(110, 110);
    // Compares identity: the selected value is the very model that was added.
    EXPECT_TRUE(editor->selectedModel().strictEquals(rt::toValue(item.model)));
    EXPECT_EQ(editor->getComponent(rt::toValue(item.model)), item.component);

    // The registrations go with the engine. The component stays in the container, but the next
    // engine knows nothing of it until addComponent() is called again.
    editor->setEditable(false);
    EXPECT_TRUE(engine->disposed());
    EXPECT_FALSE(editor->selectedModels());
    editor->setEditable(true);
    click(110, 110);
    EXPECT_EQ(editor->selectedModels()->length(), 0) << "off and on: not editable until added again";
    editor->addComponent(rt::toValue(item.model), item.component);
    click(110, 110);
    EXPECT_EQ(editor->selectedModels()->length(), 1);
}

TEST_F(GraphicEditorTest, TheSelectionIsTheEnginesListAndItsChangesAreRelayedAsPlainEvents)
{
    editor->setEditable(true);
    auto a = add(100, 100);
    auto b = add(300, 100);
    editor->clearSelection();
    EXPECT_EQ(heard, QStringList{"selectionCleared"}) << "cleared when empty too";

    click(110, 110);
    click(310, 110, true);
    // This is the engine's live list, so a caller that holds it sees later additions.
    const rt::ArrayPtr kept = editor->selectedModels();
    EXPECT_EQ(kept, editor->objectHandles()->selectionManager()->currentlySelected) << "not a copy";
    ASSERT_EQ(kept->length(), 2);
    // Clearing puts a new list in place and leaves the old one as it was, which is why kept still
    // has two entries while the editor reports none.
    editor->clearSelection();
    EXPECT_EQ(kept->length(), 2) << "a list taken before the clear keeps its objects";
    EXPECT_EQ(editor->selectedModels()->length(), 0);
    EXPECT_EQ(heard, (QStringList{"selectionCleared", "addedToSelection", "addedToSelection", "selectionCleared"}));

    editor->addSelection(rt::toValue(a.model));
    editor->addSelection(rt::toValue(a.model));
    EXPECT_EQ(editor->selectedModels()->length(), 1) << "already selected";
    editor->removeModel(rt::toValue(b.model));
    // Shift keeps the first model selected, so a count of 1 means that the press on the removed
    // one added nothing.
    click(310, 110, true);
    EXPECT_EQ(editor->selectedModels()->length(), 1) << "a removed model is no longer editable";
    EXPECT_EQ(b.component->parent(), container.get()) << "and stays in the container";
}

TEST_F(GraphicEditorTest, APressSelectsAndDragsAndOnlySeveralShowTheRotateHandle)
{
    editor->setEditable(true);
    auto a = add(100, 100);
    auto b = add(300, 100);
    // One gesture both selects and drags. The pointer goes 20 right and 40 down, and the model
    // moves by the same amount, from 100, 100 to 120, 140.
    stage->mouseDown(110, 110);
    stage->mouseMove(130, 150, true);
    stage->mouseUp(130, 150);
    EXPECT_EQ(QPointF(a.model->x(), a.model->y()), QPointF(120, 140));
    EXPECT_EQ(editor->objectHandles()->handlesOf(a.model).size(), 8u);
    EXPECT_FALSE(hasRotateHandle(a.model)) << "one selected cannot be rotated";

    click(310, 110, true);
    // With several selected, the rotate handle is looked up under the first entry of the engine's
    // model list, not under either model.
    const auto box = editor->objectHandles()->modelList().front();
    EXPECT_TRUE(hasRotateHandle(box)) << "two selected turn together";
}

TEST_F(GraphicEditorTest, CtrlCIsRaisedOnTheEngineAndRelayedAsCopy)
{
    editor->setEditable(true);
    auto a = add(100, 100);
    // The selection has to exist before the key is pressed, as the copy event carries the selected
    // models.
    click(110, 110);
    QStringList copies;
    editor->addEventListener(GraphicEditor::COPY, rt::Listener::function([&](const rt::EventPtr& e) {
                                 const auto copy = std::dynamic_pointer_cast<os::ui::event::CopyAndPasteEvent>(e);
                                 // A failed assertion leaves this listener only, not the test;
                                 // copies then stays empty and the comparison at the end fails as
                                 // well.
                                 ASSERT_TRUE(copy);
                                 const auto models = copy->model.as<rt::Array>();
                                 // A count of -1 shows that the event's model was not an array.
                                 copies << QStringLiteral("%1 of %2")
                                               .arg(models ? models->length() : -1)
                                               .arg(copy->view.strictEquals(rt::toValue(container)) ? "the container"
                                                                                                    : "?");
                             }));
    stage->keyDown(tk::Keyboard::C, 'c', tk::StageRoot::Control);
    EXPECT_EQ(copies, QStringList{"1 of the container"});
}

TEST_F(GraphicEditorTest, ConnectorsAreFoundByDirectionAndAddedUnchecked)
{
    editor->setEditable(true);
    auto a = add(100, 100);
    auto b = add(300, 100);
    auto c = add(100, 300);
    // With null in place of a connector the editor makes one itself and returns it.
    const auto line = editor->addConnector(nullptr, a.component, b.component);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source(), a.component);
    EXPECT_EQ(editor->getConnector(a.component, b.component), line);
    EXPECT_FALSE(editor->getConnector(b.component, a.component)) << "the direction matters";
    EXPECT_TRUE(editor->getComponent(line->metamodel())) << "registered under its metamodel";
    // The ends cover 100 to 140 and 300 to 340 across with their centres at height 115, so this
    // point lies on the line in the gap between them.
    click(180, 115);
    EXPECT_TRUE(editor->selectedModel().strictEquals(line->metamodel())) << "a press on the line selects it";
    click(105, 105);
    EXPECT_TRUE(editor->selectedModel().strictEquals(rt::toValue(a.model))) << "over an end, the end takes it";
    // The editor now holds two connectors with the same ends and direction. Callers that want a
    // single one have to ask getConnector() first.
    const auto again = editor->addConnector(nullptr, a.component, b.component);
    EXPECT_NE(again, line) << "the editor does not look for one";

    EXPECT_FALSE(editor->removeConnector(nullptr, a.component, c.component));
    // Of the two, the one added first is found and taken away, and the second then answers for the
    // pair.
    EXPECT_EQ(editor->removeConnector(nullptr, a.component, b.component), line);
    EXPECT_FALSE(std::dynamic_pointer_cast<tk::DisplayObject>(line)->parent());
    EXPECT_EQ(editor->getConnector(a.component, b.component), again);
}

TEST_F(GraphicEditorTest, RebuildsDropTheOldEngineAndLeaveNoLayersBehind)
{
    editor->setEditable(true);
    auto a = add(100, 100);
    click(110, 110);
    const auto old = editor->objectHandles();
    // Drops the event from the click, so that just what removeAll() sends is compared.
    heard.clear();
    // Clears the selection, disposes the engine, empties the container and builds a new engine, as
    // editing is still on.
    editor->removeAll();
    EXPECT_EQ(heard, QStringList{"selectionCleared"});
    EXPECT_TRUE(old->disposed());
    EXPECT_FALSE(a.component->parent()) << "the container is emptied";
    EXPECT_EQ(layer->numElements(), 2) << "the new decorators' layers, the old ones gone";

    auto again = add(100, 100);
    click(110, 110);
    EXPECT_TRUE(editor->selectedModel().strictEquals(rt::toValue(again.model)));
    // The old engine must no longer listen to the stage; otherwise the click above would have
    // filled its selection too.
    EXPECT_EQ(old->selectionManager()->currentlySelected->length(), 0) << "only the new engine reacts";

    // Each rebuild adds two layers, so if the old ones stayed, ten rounds would leave 22 and not
    // 2.
    for (int round = 0; round < 10; ++round) {
        editor->setEditable(false);
        editor->setEditable(true);
    }
    EXPECT_EQ(layer->numElements(), 2);
    editor->setEditable(false);
    EXPECT_EQ(layer->numElements(), 0);
}

} // namespace
