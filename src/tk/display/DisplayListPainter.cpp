#include "tk/display/DisplayListPainter.h"

#include "tk/display/DisplayObjectContainer.h"
#include "tk/graphics/Canvas.h"
#include "tk/graphics/RecordingCanvas.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace tk {

namespace {

// How far the toolkit lets an object's drawing reach beyond its content
// bounds (half a stroke, antialiasing): content is culled only when it lies
// wholly outside the clip by more than this.
constexpr double BLEED = 2;

bool isShown(const DisplayObject& object)
{
    return object.visible() && object.alpha() > 0;
}

bool mayShowContent(const DisplayObject& object, const QTransform& toCanvas, const Canvas& canvas)
{
    // Content without bounds (nothing sized, no graphics) is never culled.
    const QRectF bounds = object.contentBounds();
    return bounds.isNull() || canvas.mayShow(toCanvas.mapRect(bounds.adjusted(-BLEED, -BLEED, BLEED, BLEED)));
}

// Whether anything of a container's subtree may show, with `toCanvas`
// mapping its space into the canvas' current space: its own content or any
// shown descendant's, each within its bounds and the scroll rectangles above
// it. Children may lie outside their container, so a container is culled
// only when everything under it is.
bool subtreeMayShow(const DisplayObject& object, const QTransform& toCanvas, const Canvas& canvas)
{
    if (const auto& scroll = object.scrollRect(); scroll && !canvas.mayShow(toCanvas.mapRect(*scroll)))
        return false;
    if (mayShowContent(object, toCanvas, canvas))
        return true;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            if (isShown(*child) && subtreeMayShow(*child, child->transform() * toCanvas, canvas))
                return true;
    return false;
}

void paintObject(DisplayObject& object, Canvas& canvas, bool ownTransform);
void paintSubtree(DisplayObject& object, const DisplayObjectContainer* container, Canvas& canvas);

// The area a mask draws on, in the space of the object it masks: every
// shape its subtree paints (a picture or a text line by its box), as it
// would be painted, joined.
QPainterPath maskShape(DisplayObject& mask, const DisplayObject& masked)
{
    // Its own visibility and alpha do not matter: a mask is never seen.
    RecordingCanvas recording;
    auto* container = dynamic_cast<DisplayObjectContainer*>(&mask);
    paintSubtree(mask, container && container->numChildren() > 0 ? container : nullptr, recording);
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (const RecordingCanvas::Command& command : recording.commands()) {
        QPainterPath part;
        switch (command.op) {
        case RecordingCanvas::Command::Op::Rect:
            part = command.radii.path(command.rect);
            break;
        case RecordingCanvas::Command::Op::Ellipse:
            part.addEllipse(command.rect);
            break;
        case RecordingCanvas::Command::Op::Path:
            part = command.path;
            break;
        case RecordingCanvas::Command::Op::Line: {
            QPainterPath line(command.from);
            line.lineTo(command.to);
            QPainterPathStroker stroker;
            stroker.setWidth(std::max(1.0, command.stroke.weight));
            part = stroker.createStroke(line);
            break;
        }
        case RecordingCanvas::Command::Op::Image:
        case RecordingCanvas::Command::Op::Text:
            part.addRect(command.canvasBounds());
            shape.addPath(part);
            continue;
        }
        shape.addPath(command.transform.map(part));
    }
    bool invertible = false;
    const QTransform toMasked = mask.concatenatedTransform() * masked.concatenatedTransform().inverted(&invertible);
    return invertible ? toMasked.map(shape) : QPainterPath();
}

void paintShadow(const DisplayObject& object, Canvas& canvas)
{
    if (const auto& shadow = object.dropShadow())
        shadow->paint(canvas, QRectF(0, 0, object.width(), object.height()));
}

void paintSubtree(DisplayObject& object, const DisplayObjectContainer* container, Canvas& canvas)
{
    if (const auto& scroll = object.scrollRect()) {
        if (!canvas.mayShow(*scroll))
            return;
        canvas.clipRect(*scroll);
    }
    if (!container) {
        // A leaf wholly outside the clip has nothing to show.
        if (!mayShowContent(object, QTransform(), canvas))
            return;
        paintShadow(object, canvas);
        object.paintContent(canvas);
        return;
    }
    paintShadow(object, canvas);
    object.paintContent(canvas);
    // Painting never changes the display list, so the children are walked in place.
    const std::vector<DisplayObjectPtr>& children = container->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        paintObject(*children[i], canvas, true);
}

void paintObject(DisplayObject& object, Canvas& canvas, bool ownTransform)
{
    if (!isShown(object))
        return;
    // A mask shows through what it masks, not by itself (painted alone, as a
    // snapshot, it draws as usual).
    if (ownTransform && object.isMask())
        return;
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (container && container->numChildren() == 0)
        container = nullptr; // painted as a leaf
    // A container whose whole subtree is outside the clip costs no painter state.
    if (container && !subtreeMayShow(object, ownTransform ? object.transform() : QTransform(), canvas))
        return;
    // Most objects only move what they draw: their level keeps the transform
    // alone unless a clip or an opacity is set in it.
    canvas.pushTransform(ownTransform ? object.transform() : QTransform());
    if (object.alpha() < 1)
        canvas.multiplyOpacity(object.alpha());
    if (const auto mask = object.mask())
        canvas.clipPath(maskShape(*mask, object));
    if (const auto& tint = object.colorTransform()) {
        const ColorTransform outer = canvas.colorTransform();
        canvas.setColorTransform(outer.concat(*tint));
        paintSubtree(object, container, canvas);
        canvas.setColorTransform(outer);
    } else {
        paintSubtree(object, container, canvas);
    }
    canvas.popTransform();
}

} // namespace

void DisplayListPainter::paint(DisplayObject& object, Canvas& canvas)
{
    paintObject(object, canvas, true);
}

void DisplayListPainter::paintContents(DisplayObject& object, Canvas& canvas)
{
    paintObject(object, canvas, false);
}

} // namespace tk
