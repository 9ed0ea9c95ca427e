#pragma once

#include "tk/events/MouseEvent.h"

namespace tk {

class DragSource;
class UIComponent;

// The notices of a drag: "dragStart" (a drag begins), "dragEnter" (the
// pointer reached a possible target, which accepts through
// DragManager::acceptDragDrop), "dragOver" and "dragExit" (on the accepting
// target), "dragDrop" (released over it) and "dragComplete" (on the
// initiator, dropped or not). They carry the initiator and the drag source.
class DragEvent : public MouseEvent {
    RT_OBJECT
public:
    static inline const QString DRAG_START = QStringLiteral("dragStart");
    static inline const QString DRAG_ENTER = QStringLiteral("dragEnter");
    static inline const QString DRAG_OVER = QStringLiteral("dragOver");
    static inline const QString DRAG_EXIT = QStringLiteral("dragExit");
    static inline const QString DRAG_DROP = QStringLiteral("dragDrop");
    static inline const QString DRAG_COMPLETE = QStringLiteral("dragComplete");

    explicit DragEvent(QString type = {}, bool bubbles = false, bool cancelable = false,
                       const std::shared_ptr<UIComponent>& dragInitiator = nullptr,
                       std::shared_ptr<DragSource> dragSource = nullptr);

    rt::EventPtr clone() const override;

    std::shared_ptr<UIComponent> dragInitiator() const { return m_dragInitiator.lock(); }
    std::shared_ptr<DragSource> dragSource;
    // "move", "copy", "link" or "none".
    QString action;

private:
    std::weak_ptr<UIComponent> m_dragInitiator;
};

using DragEventPtr = std::shared_ptr<DragEvent>;

} // namespace tk
