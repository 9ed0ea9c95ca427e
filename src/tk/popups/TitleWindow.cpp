/*
 * Adds dragging, a close event and an inactive look to a panel. Listeners are put on the two skin
 * parts as they arrive and taken off as they go. A press on the move area starts a drag, which
 * then lives on stage listeners until endDrag() removes them. The inactive look is worked out from
 * the pop-up manager's stacking order each time the skin state is asked for.
 */
#include "tk/popups/TitleWindow.h"

#include "rt/core/Class.h"
#include "tk/events/CloseEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/popups/PopUpManager.h"
#include "tk/display/StageRoot.h"

namespace tk {

RT_DEFINE_CLASS(TitleWindow, "tk.popups::TitleWindow", b)
{
    b.base<Panel>();
}

namespace {
const QString MOVE_AREA = QStringLiteral("moveArea");
const QString CLOSE_BUTTON = QStringLiteral("closeButton");
} // namespace

TitleWindow::TitleWindow()
{
    declareSkinPart(MOVE_AREA);
    declareSkinPart(CLOSE_BUTTON);
}

TitleWindow::~TitleWindow() = default;

QString TitleWindow::getCurrentSkinState() const
{
    QString state = Panel::getCurrentSkinState();
    const PopUpManager& popUps = PopUpManager::getInstance();
    // Only the word "normal" is exchanged, so a suffix survives: "normalWithControlBar" becomes
    // "inactiveWithControlBar". A disabled window keeps its disabled state even when covered.
    if (enabled() && popUps.isShown(this) && !popUps.isTopPopUp(this))
        state.replace(QStringLiteral("normal"), QStringLiteral("inactive"));
    return state;
}

void TitleWindow::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Panel::partAdded(partName, instance);
    auto* object = dynamic_cast<rt::EventDispatcher*>(instance.get());
    if (!object)
        return;
    if (partName == MOVE_AREA)
        object->addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &TitleWindow::moveAreaMouseDownHandler));
    else if (partName == CLOSE_BUTTON)
        object->addEventListener(MouseEvent::CLICK, rt::Listener(this, &TitleWindow::closeButtonClickHandler));
}

void TitleWindow::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    if (auto* object = dynamic_cast<rt::EventDispatcher*>(instance.get())) {
        if (partName == MOVE_AREA) {
            object->removeEventListener(MouseEvent::MOUSE_DOWN,
                                        rt::Listener(this, &TitleWindow::moveAreaMouseDownHandler));
            // A drag cannot outlast the part that started it, or the stage listeners would keep
            // moving the window.
            endDrag();
        } else if (partName == CLOSE_BUTTON) {
            object->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &TitleWindow::closeButtonClickHandler));
        }
    }
    Panel::partRemoved(partName, instance);
}

void TitleWindow::closeButtonClickHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    dispatchEvent(rt::makeEvent<CloseEvent>(CloseEvent::CLOSE));
}

void TitleWindow::moveAreaMouseDownHandler(const std::shared_ptr<MouseEvent>& event)
{
    StageRoot* stage = this->stage();
    // A drag may still be running after a release out of reach; a new press then must not take new
    // offsets.
    if (!isPopUp() || !enabled() || !stage || m_dragging)
        return;
    m_dragging = true;
    // The grip point stays under the pointer: a press at 130 on a window at x = 100 stores 30, and
    // a pointer at 150 then moves it to 120.
    m_offsetX = event->stageX - x();
    m_offsetY = event->stageY - y();
    // Remembered so that the listeners come off this same stage even if the window has left it by
    // then; weak, so that the window does not keep it alive.
    m_dragStage = stage->weak_from_this();
    // Listening on the stage keeps the drag going when the pointer runs ahead of the title bar.
    stage->addEventListener(MouseEvent::MOUSE_MOVE, rt::Listener(this, &TitleWindow::stageMouseMove));
    stage->addEventListener(MouseEvent::MOUSE_UP, rt::Listener(this, &TitleWindow::stageMouseUp));
    PopUpManager::getInstance().bringToFront(self<UIComponent>());
}

void TitleWindow::stageMouseMove(const std::shared_ptr<MouseEvent>& event)
{
    move(event->stageX - m_offsetX, event->stageY - m_offsetY);
}

void TitleWindow::stageMouseUp(const std::shared_ptr<MouseEvent>& event)
{
    move(event->stageX - m_offsetX, event->stageY - m_offsetY);
    // On a stage 600 high, a top edge at 599 ends the drag, while 600 or -1 lets it go on. Without
    // a stage it ends at once.
    const StageRoot* stage = this->stage();
    // Released with the title out of reach: the window stays on the pointer.
    if (stage && (y() < 0 || y() >= stage->stageHeight()))
        return;
    endDrag();
}

void TitleWindow::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (const auto stage = std::dynamic_pointer_cast<StageRoot>(m_dragStage.lock())) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, rt::Listener(this, &TitleWindow::stageMouseMove));
        stage->removeEventListener(MouseEvent::MOUSE_UP, rt::Listener(this, &TitleWindow::stageMouseUp));
    }
    m_dragStage.reset();
}

} // namespace tk
