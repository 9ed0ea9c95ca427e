#pragma once

#include "tk/containers/Panel.h"

namespace tk {

class MouseEvent;

// A panel that floats as a pop-up: its "moveArea" part (the title bar in the
// standard skin) drags it while its pop-up flag is set, and its
// "closeButton" part raises "close" (a CloseEvent); what closing does is the
// listener's business. A drag ends at a release only while the window's top
// edge lies within the stage's height (0 included, the height excluded);
// after a release outside that band the window keeps following the pointer.
//
// Skin states: the panel's, with "inactive" / "inactiveWithControlBar" while
// another pop-up is in front of it.
class TitleWindow : public Panel {
    RT_OBJECT
public:
    TitleWindow();
    ~TitleWindow() override;

    bool isDragging() const { return m_dragging; }
    QString getCurrentSkinState() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    virtual void closeButtonClickHandler(const std::shared_ptr<MouseEvent>& event);
    virtual void moveAreaMouseDownHandler(const std::shared_ptr<MouseEvent>& event);

private:
    void stageMouseMove(const std::shared_ptr<MouseEvent>& event);
    void stageMouseUp(const std::shared_ptr<MouseEvent>& event);
    void endDrag();

    bool m_dragging = false;
    double m_offsetX = 0;
    double m_offsetY = 0;
    std::weak_ptr<rt::Object> m_dragStage;
};

using TitleWindowPtr = std::shared_ptr<TitleWindow>;

} // namespace tk
