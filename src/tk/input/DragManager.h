#pragma once

#include <QString>

#include <memory>

namespace tk {

class DragSource;
class MouseEvent;
class UIComponent;

// Drag and drop within a stage. doDrag starts a drag from the press that a
// mouse event reports: an image of the initiator (a translucent box of its
// size unless an image is given) follows the pointer. On every move the
// object under the pointer and then its ancestors hear "dragEnter" until one
// of them calls acceptDragDrop; the accepting target then hears "dragOver"
// on every move and "dragExit" when the pointer leaves it. The release
// delivers "dragDrop" to the accepting target (none: no drop), takes the
// image away and tells the initiator "dragComplete". Components decide for
// themselves whether to accept their own drags.
class DragManager {
public:
    DragManager() = delete;

    static bool isDragging();
    // Nothing happens while a drag runs, or for an initiator on no stage.
    static void doDrag(const std::shared_ptr<UIComponent>& dragInitiator, const std::shared_ptr<DragSource>& dragSource,
                       const std::shared_ptr<MouseEvent>& mouseEvent,
                       const std::shared_ptr<UIComponent>& dragImage = nullptr, double xOffset = 0, double yOffset = 0,
                       double imageAlpha = 0.5);
    // Called by a "dragEnter" listener: the target takes the drop.
    static void acceptDragDrop(const std::shared_ptr<UIComponent>& target);
    // "move", "copy", "link" or "none": what the drop would do.
    static void showFeedback(const QString& feedback);
    static QString getFeedback();

    // The image following the pointer (null while no drag runs).
    static std::shared_ptr<UIComponent> dragImage();
    // The target that accepted the drop so far (null when none).
    static std::shared_ptr<UIComponent> dropTarget();
};

} // namespace tk
