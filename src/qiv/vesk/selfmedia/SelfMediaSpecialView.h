#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::selfmedia {

// The chat channel's special-topic screen, opened with a content item as its data.
class SelfMediaSpecialView : public os::ui::mvc::view::View {
    RT_OBJECT
};

} // namespace qiv::vesk::selfmedia
