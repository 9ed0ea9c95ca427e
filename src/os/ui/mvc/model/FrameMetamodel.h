#pragma once

#include "os/ui/mvc/model/IFrameMetamodel.h"
#include "os/ui/mvc/model/ViewMetamodel.h"

namespace os::ui::mvc::model {

// The description of a frame, of type "frame" from construction on. The `views` of its element are the frame
// controller's to read; the metamodel keeps them as they are.
class FrameMetamodel : public ViewMetamodel, public virtual IFrameMetamodel {
    RT_OBJECT
public:
    static inline const QString FRAME = QStringLiteral("frame");

    FrameMetamodel();
    ~FrameMetamodel() override;
};

using FrameMetamodelPtr = std::shared_ptr<FrameMetamodel>;

} // namespace os::ui::mvc::model
