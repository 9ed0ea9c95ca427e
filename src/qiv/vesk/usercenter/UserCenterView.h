#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::usercenter {

// The personal centre screen.
class UserCenterView : public os::ui::mvc::view::View {
    RT_OBJECT
};

} // namespace qiv::vesk::usercenter
