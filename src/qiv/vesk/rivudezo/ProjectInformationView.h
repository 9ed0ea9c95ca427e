#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::rivudezo {

// The special-project screen, opened with a content item as its data.
class ProjectInformationView : public os::ui::mvc::view::View {
    RT_OBJECT
};

} // namespace qiv::vesk::rivudezo
