/*
 * Registers the model interface with the runtime as a metamodel-aware data object.
 */
#include "os/ui/mvc/model/IModel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IModel, "os.ui.mvc.model::IModel", b)
{
    b.implements<kernel::lang::IDataObject>().implements<view::IMetamodelAware>();
}

} // namespace os::ui::mvc::model
