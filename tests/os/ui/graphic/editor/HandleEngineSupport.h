/*
 * Builds a small editing scene and lets a test act on it as a user would. Objects added to the
 * scene get a geometry model and a display component, which are registered with the engine as a
 * pair. Presses, moves, releases and keys then enter at the stage root and reach the engine
 * through normal event dispatch, while selections can also be set directly on the engine's
 * selection manager. Results are read back from the models, the components, the handles and the
 * selection. Free helpers turn a shape's drawing into text and compare a geometry within a small
 * tolerance.
 */
#pragma once

// A stage with an edited container, a handle layer above it and an engine,
// plus helpers to register boxes and drive the pointer and keys.

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/HandleRoles.h"
#include "os/ui/graphic/editor/ObjectChangedEvent.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "rt/core/ValueTraits.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/RecordingCanvas.h"
#include "tk/input/Keyboard.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace editortest {

using os::ui::graphic::editor::DragGeometry;
using os::ui::graphic::editor::DragGeometryPtr;
using os::ui::graphic::editor::HandleDefinitions;
using os::ui::graphic::editor::HandleRoles;
using os::ui::graphic::editor::IHandlePtr;
using os::ui::graphic::editor::ObjectChangedEvent;
using os::ui::graphic::editor::ObjectHandles;

// The stage and both layers are made by their member initialisers, which run before the
// constructor body, so they exist when the body connects them and hands them to the engine.
struct EditorStage {
    EditorStage()
    {
        stage->setStageSize(800, 600);
        stage->addChild(container);
        // Added after the container, so handles lie over the edited objects and get the pointer
        // first where the two overlap.
        stage->addChild(handler);
        engine = rt::make<ObjectHandles>(container, handler);
    }

    struct Object {
        DragGeometryPtr model;
        tk::DisplayObjectPtr component;
    };

    // An object without a set of its own is registered with an empty optional, which leaves the
    // choice of handles to the engine. The rotation goes to the model alone and is not set on the
    // component here.
    Object add(double x, double y, double w, double h, double rotation = 0, bool locked = false,
               const std::optional<HandleDefinitions::Set>& set = std::nullopt,
               const ObjectHandles::ConstraintList& constraints = {})
    {
        Object o{rt::make<DragGeometry>(x, y, w, h, rotation, locked), rt::make<tk::DisplayObjectContainer>()};
        // The component is given the model's geometry by hand, so the two agree before
        // registration and later differences come from the engine.
        o.component->setX(x);
        o.component->setY(y);
        o.component->setWidth(w);
        o.component->setHeight(h);
        container->addChild(o.component);
        engine->registerComponent(o.model, o.component, set, true, constraints);
        return o;
    }

    void press(double x, double y, bool shift = false)
    {
        stage->mouseDown(x, y, shift ? tk::StageRoot::Shift : tk::StageRoot::NoModifier);
    }
    void move(double x, double y) { stage->mouseMove(x, y, true); }
    void release(double x, double y) { stage->mouseUp(x, y); }
    // One press, a single move straight to the end and a release there. Tests that count progress
    // events or constraint calls rely on there being just one move.
    void drag(QPointF from, QPointF to)
    {
        press(from.x(), from.y());
        move(to.x(), to.y());
        release(to.x(), to.y());
    }
    void key(std::uint32_t code) { stage->keyDown(code, 0); }

    // The centre of the model's handle with that role, in stage coordinates.
    QPointF handleAt(const os::ui::graphic::editor::IHandleablePtr& model, std::uint32_t role) const
    {
        // The role must match as a whole, not by its bits: a corner is found only with both flags,
        // such as RESIZE_DOWN | RESIZE_RIGHT. The handler layer is never moved, so a handle's x
        // and y are stage coordinates too.
        for (const IHandlePtr& handle : engine->handlesOf(model)) {
            if (handle->handleDescriptor()->role() == role)
                return QPointF(handle->displayObject()->x(), handle->displayObject()->y());
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so a point is still needed. The
        // one returned lies outside the stage, away from the objects.
        ADD_FAILURE() << "no handle with role " << role;
        return QPointF(-100, -100);
    }

    // Selects the objects together, in this order.
    void select(std::initializer_list<const Object*> objects)
    {
        // The old selection goes first, then the objects are added one at a time, so listeners may
        // see the smaller selections on the way to the full one.
        engine->selectionManager()->clearSelection();
        for (const Object* o : objects)
            engine->selectionManager()->addToSelected(rt::toValue(o->model));
    }
    // The engine's multi-selection box, the first registered model.
    DragGeometryPtr box() const { return std::dynamic_pointer_cast<DragGeometry>(engine->modelList().front()); }

    // This is the manager's own pointer, which lets a test check that an event carries the very
    // same list.
    rt::ArrayPtr selection() const { return engine->selectionManager()->currentlySelected; }

    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    tk::DisplayObjectContainerPtr container = rt::make<tk::DisplayObjectContainer>();
    tk::DisplayObjectContainerPtr handler = rt::make<tk::DisplayObjectContainer>();
    std::shared_ptr<ObjectHandles> engine;
};

// Everything a display object's own graphics draw, one text a command
// (paths as "M x y L x y ...").
inline QStringList drawn(const tk::DisplayObject& shape)
{
    tk::RecordingCanvas canvas;
    // A shape may have no graphics object at all. Nothing is painted then and the result is an
    // empty list.
    if (const tk::Graphics* g = shape.graphicsIfAny())
        g->paint(canvas);
    QStringList texts;
    // Paths are written out point by point through pathText, other commands in their own text
    // form.
    for (const auto& command : canvas.commands())
        texts << (command.op == tk::RecordingCanvas::Command::Op::Path ? tk::RecordingCanvas::pathText(command.path)
                                                                       : command.toString());
    return texts;
}

// The tolerance takes up rounding from rotated geometry. A rotation of NaN does not pass as the
// default 0, because no comparison with NaN holds.
inline void expectGeometry(const DragGeometry& g, double x, double y, double w, double h, double r = 0,
                           const char* what = "")
{
    EXPECT_NEAR(g.x(), x, 1e-9) << what;
    EXPECT_NEAR(g.y(), y, 1e-9) << what;
    EXPECT_NEAR(g.width(), w, 1e-9) << what;
    EXPECT_NEAR(g.height(), h, 1e-9) << what;
    EXPECT_NEAR(g.rotation(), r, 1e-9) << what;
}

} // namespace editortest
