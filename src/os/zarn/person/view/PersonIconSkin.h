#pragma once

#include "os/ui/person/view/PersonIconSkin.h"

namespace os::zarn::person::view {

// The application modules' avatar look: the chat avatar's.
class PersonIconSkin : public ui::person::view::PersonIconSkin {
    RT_OBJECT
public:
    PersonIconSkin();
    ~PersonIconSkin() override;
};

} // namespace os::zarn::person::view
