#pragma once

#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/IViewMetamodel.h"

namespace os::ui::mvc::model {

// The description of a screen: a content metamodel in every respect.
class ViewMetamodel : public ContentMetamodel, public virtual IViewMetamodel {
    RT_OBJECT
public:
    ViewMetamodel();
    ~ViewMetamodel() override;
};

using ViewMetamodelPtr = std::shared_ptr<ViewMetamodel>;

} // namespace os::ui::mvc::model
