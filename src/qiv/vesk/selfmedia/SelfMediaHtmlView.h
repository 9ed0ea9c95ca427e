#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::selfmedia {

// The chat channel's post page, opened with data whose `id` is the post's id.
class SelfMediaHtmlView : public os::ui::mvc::view::View {
    RT_OBJECT
};

} // namespace qiv::vesk::selfmedia
