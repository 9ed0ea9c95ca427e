#pragma once

#include "os/ui/mvc/model/IFrameModel.h"
#include "os/ui/mvc/model/ViewModel.h"

namespace os::ui::mvc::model {

// The model of a frame; its metamodel is a frame metamodel unless a factory says otherwise.
class FrameModel : public ViewModel, public virtual IFrameModel {
    RT_OBJECT
public:
    FrameModel();
    ~FrameModel() override;

protected:
    // A new FrameMetamodel.
    rt::Value createDefaultMetamodel() const override;
};

using FrameModelPtr = std::shared_ptr<FrameModel>;

} // namespace os::ui::mvc::model
