// The class records of this folder's interfaces.
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/application/IApplicationModel.h"
#include "rt/core/Class.h"

namespace os::ui::application {

// Lets an application metamodel be taken wherever the class records ask for a plain metamodel.
RT_DEFINE_INTERFACE(IApplicationMetamodel, "os.ui.application::IApplicationMetamodel", b)
{
    b.implements<mvc::model::IMetamodel>();
}

// Two parents: an application model also counts as profile aware.
RT_DEFINE_INTERFACE(IApplicationModel, "os.ui.application::IApplicationModel", b)
{
    b.implements<mvc::model::IModel>().implements<kernel::lang::IProfileAware>();
}

} // namespace os::ui::application
