/*
 * Gives the view metamodel its class record and interface; it adds no behaviour to
 * ContentMetamodel.
 */
#include "os/ui/mvc/model/ViewMetamodel.h"

#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(ViewMetamodel, "os.ui.mvc.model::ViewMetamodel", b)
{
    b.base<ContentMetamodel>().implements<IViewMetamodel>();
}

ViewMetamodel::ViewMetamodel() = default;
ViewMetamodel::~ViewMetamodel() = default;

} // namespace os::ui::mvc::model
