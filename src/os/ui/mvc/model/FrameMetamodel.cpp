#include "os/ui/mvc/model/FrameMetamodel.h"

#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(FrameMetamodel, "os.ui.mvc.model::FrameMetamodel", b)
{
    b.base<ViewMetamodel>().implements<IFrameMetamodel>();
}

FrameMetamodel::FrameMetamodel()
{
    // Runs after the base constructors, so this type replaces one they may have set.
    setType(FRAME);
}

FrameMetamodel::~FrameMetamodel() = default;

} // namespace os::ui::mvc::model
