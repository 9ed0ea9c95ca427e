#include "tk/display/DisplayListPainter.h"

#include "tk/graphics/Canvas.h"
#include "tk/display/DisplayObjectContainer.h"

namespace tk {

namespace {

void paintObject(DisplayObject& object, Canvas& canvas, bool ownTransform);

void paintSubtree(DisplayObject& object, Canvas& canvas)
{
    if (const auto& scroll = object.scrollRect()) {
        if (!canvas.mayShow(*scroll))
            return;
        canvas.clipRect(*scroll);
    }
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    const bool leaf = !container || container->numChildren() == 0;
    if (leaf) {
        // A leaf wholly outside the clip has nothing to show.
        const QRectF bounds = object.contentBounds();
        if (!bounds.isNull() && !canvas.mayShow(bounds.adjusted(-2, -2, 2, 2)))
            return;
    }
    object.paintContent(canvas);
    if (leaf)
        return;
    // Painting never changes the display list, so the children are walked in place.
    const std::vector<DisplayObjectPtr>& children = container->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        paintObject(*children[i], canvas, true);
}

void paintObject(DisplayObject& object, Canvas& canvas, bool ownTransform)
{
    if (!object.visible() || object.alpha() <= 0)
        return;
    canvas.save();
    if (ownTransform)
        canvas.transform(object.transform());
    if (object.alpha() < 1)
        canvas.multiplyOpacity(object.alpha());
    paintSubtree(object, canvas);
    canvas.restore();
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
