#pragma once

#include "os/ui/control/PressController.h"

namespace qiv::vesk::components {

// The app's long-press detector (the collection rows' "press" asks before
// deleting): the framework's controller under the app's own name, writing
// no debug lines.
class PressController : public os::ui::control::PressController {
    RT_OBJECT

protected:
    void trace(const QString& /*step*/) const override {}
};

} // namespace qiv::vesk::components
