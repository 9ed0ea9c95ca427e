/*
 * Puts this folder's two interfaces and two classes into the class registry in one call, the
 * interfaces named ahead of the classes.
 */
#include "os/ui/application/ApplicationClasses.h"

#include "os/ui/application/ApplicationMetamodel.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/application/IApplicationModel.h"
#include "rt/core/Class.h"

namespace os::ui::application {

void registerApplicationClasses()
{
    rt::registerClasses<IApplicationMetamodel, IApplicationModel, ApplicationMetamodel, ApplicationModel>();
}

} // namespace os::ui::application
