#pragma once

#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"

namespace tk {

class DisplayObject;
class MouseEvent;
class StageRoot;

// Turns presses into the opening and closing of a drop-down: a press on the
// open button opens it (and closes it again while open); while open, a
// press on the stage outside both the open button and the drop-down closes
// it, as does a resize of the stage unless `closeOnResize` is off. Raises
// "open" and "close" (the latter also for closeDropDown from code); both
// only on a real change.
//
// It sees the open button, the drop-down and the stage weakly.
class DropDownController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");

    DropDownController();
    ~DropDownController() override;

    DisplayObject* openButton() const { return m_openButton.get(); }
    void setOpenButton(DisplayObject* button);
    DisplayObject* dropDown() const { return m_dropDown.get(); }
    void setDropDown(DisplayObject* dropDown);
    bool closeOnResize() const { return m_closeOnResize; }
    void setCloseOnResize(bool close) { m_closeOnResize = close; }

    bool isOpen() const { return m_open; }
    void openDropDown();
    // `commit` is carried by nothing here; it says whether the user chose.
    void closeDropDown(bool commit = false);

private:
    void buttonDownHandler(const std::shared_ptr<MouseEvent>& event);
    void stageDownHandler(const std::shared_ptr<MouseEvent>& event);
    void stageResizeHandler(const rt::EventPtr& event);
    void watchStage(bool watch);
    static bool contains(const DisplayObject* outer, const rt::Object* target);

    rt::WeakRef<DisplayObject> m_openButton;
    rt::WeakRef<DisplayObject> m_dropDown;
    rt::WeakRef<StageRoot> m_stage;
    bool m_closeOnResize = true;
    bool m_open = false;
};

using DropDownControllerPtr = std::shared_ptr<DropDownController>;

} // namespace tk
