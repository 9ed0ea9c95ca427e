#pragma once

#include "os/ui/mvc/view/IContent.h"

namespace tk {
class DisplayObject;
}

namespace os::ui::window {

// A content that floats over the screen: open over an owner (input beneath
// it blocked when modal), closed with a commit flag and a data value, which
// the "close" event it then raises carries.
class IPopUp : public virtual mvc::view::IContent {
    RT_INTERFACE
public:
    virtual bool isOpen() const = 0;
    virtual void open(const std::shared_ptr<tk::DisplayObject>& owner, bool modal = false) = 0;
    virtual void close(bool commit = false, const rt::Value& data = {}) = 0;
};

using IPopUpPtr = std::shared_ptr<IPopUp>;

} // namespace os::ui::window
