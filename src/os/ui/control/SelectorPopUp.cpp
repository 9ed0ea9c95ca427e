/*
 * Runs the shared life of a selector pop-up: it takes its size from the stage, listens to the two
 * skin buttons while they are attached, and closes with a result. A subclass supplies that result
 * through accepted(), which is asked for at the moment OK is clicked.
 */
#include "os/ui/control/SelectorPopUp.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(SelectorPopUp, "os.ui.control::SelectorPopUp", b)
{
    // The class is abstract because accepted() is pure virtual, so it is registered without a
    // factory.
    b.base<tk::SkinnablePopUpContainer>().noFactory();
}

SelectorPopUp::SelectorPopUp()
{
    declareSkinPart(OK_BUTTON, true);
    declareSkinPart(CANCEL_BUTTON, true);
}

SelectorPopUp::~SelectorPopUp() = default;

void SelectorPopUp::stageChanged(tk::StageRoot* oldStage)
{
    tk::SkinnablePopUpContainer::stageChanged(oldStage);
    // The flag is set only once a stage is present, so a call without one does not use up the
    // single sizing.
    if (m_sized || !stage())
        return;
    m_sized = true;
    setWidth(stage()->stageWidth());
    setHeight(stage()->stageHeight());
}

void SelectorPopUp::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::SkinnablePopUpContainer::partAdded(partName, instance);
    if (partName == OK_BUTTON || partName == CANCEL_BUTTON)
        std::static_pointer_cast<tk::Button>(instance)->addEventListener(
            tk::MouseEvent::CLICK, rt::Listener(this, &SelectorPopUp::onButtonClick));
}

void SelectorPopUp::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // The listener is built from the same object and method as in partAdded, so that it matches
    // the one registered there.
    if (partName == OK_BUTTON || partName == CANCEL_BUTTON)
        std::static_pointer_cast<tk::Button>(instance)->removeEventListener(
            tk::MouseEvent::CLICK, rt::Listener(this, &SelectorPopUp::onButtonClick));
    tk::SkinnablePopUpContainer::partRemoved(partName, instance);
}

void SelectorPopUp::onButtonClick(const rt::EventPtr& event)
{
    // Both buttons share this handler; a click from anything but the current OK part counts as
    // cancel.
    if (event->currentTarget().get() == partAs<tk::Button>(OK_BUTTON).get())
        close(true, accepted());
    else
        close(false, rt::Value::null());
}

} // namespace os::ui::control
