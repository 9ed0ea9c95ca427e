#pragma once

namespace tk {

class Canvas;
class DisplayObject;

// The painting traversal of a display list. For every visible object with
// some opacity: its transform (position, rotation, scale and the
// perspective of rotationX/rotationY, about its transform centre), its alpha
// multiplied into its ancestors', its scroll rectangle as a clip, then its
// drop shadow, its own content (paintContent: graphics() first, then what the
// object draws itself), then its children in index order. Subtrees outside the clip are
// skipped.
class DisplayListPainter {
public:
    DisplayListPainter() = delete;

    // Paints `object` and its descendants in the canvas' current space,
    // starting with the object's own transform (the space of its parent).
    static void paint(DisplayObject& object, Canvas& canvas);
    // As paint, but in the object's own space (its transform left out): how
    // a stage paints its root, or a snapshot of one object is taken.
    static void paintContents(DisplayObject& object, Canvas& canvas);
};

} // namespace tk
