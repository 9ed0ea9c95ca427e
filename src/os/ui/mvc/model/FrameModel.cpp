/*
 * Gives the view model a frame metamodel as its default by overriding a single creation hook; the
 * rest is inherited from ViewModel.
 */
#include "os/ui/mvc/model/FrameModel.h"

#include "os/ui/mvc/model/FrameMetamodel.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(FrameModel, "os.ui.mvc.model::FrameModel", b)
{
    b.base<ViewModel>().implements<IFrameModel>();
}

FrameModel::FrameModel() = default;
FrameModel::~FrameModel() = default;

rt::Value FrameModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<FrameMetamodel>());
}

} // namespace os::ui::mvc::model
