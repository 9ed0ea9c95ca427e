#pragma once

#include "os/ui/control/Button.h"

namespace os::ui::control {

// The button that offers a menu of further actions in a callout. For now it
// is a plain framework button that hosts can tell apart by its class (the
// web-page view hides its native page when one is tapped, since the page
// would cover the callout); the callout itself is not opened yet.
class CalloutButton : public Button {
    RT_OBJECT
public:
    CalloutButton();
    ~CalloutButton() override;
};

using CalloutButtonPtr = std::shared_ptr<CalloutButton>;

} // namespace os::ui::control
