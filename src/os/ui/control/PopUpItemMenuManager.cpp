/*
 * Makes one shared dispatcher on first use and broadcasts through it which item's menu opens.
 */
#include "os/ui/control/PopUpItemMenuManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PopUpItemMenuManager, "os.ui.control::PopUpItemMenuManager", b)
{
    b.base<rt::EventDispatcher>()
        .staticMethod("getInstance",
                      [](const rt::ValueList&) { return rt::Value(PopUpItemMenuManager::getInstance()); })
        .method("openPopUp", &PopUpItemMenuManager::openPopUp);
}

PopUpItemMenuManager::PopUpItemMenuManager() = default;

PopUpItemMenuManager::~PopUpItemMenuManager() = default;

std::shared_ptr<PopUpItemMenuManager> PopUpItemMenuManager::getInstance()
{
    static std::shared_ptr<PopUpItemMenuManager> instance;
    if (!instance) {
        instance = rt::make<PopUpItemMenuManager>();
        // The registered callback empties the static pointer. The next getInstance() then makes a
        // new hub, and listeners added to the earlier one are not on it, so they must subscribe
        // again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void PopUpItemMenuManager::openPopUp(const rt::Value& item)
{
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(OPEN_POPUP_MENU, item));
}

} // namespace os::ui::control
