/*
 * Defines the class records of the two interfaces, which have no source file of their own, and
 * registers them together with the classes that implement them.
 */
#include "os/ui/system/SystemClasses.h"

#include "os/ui/system/IJob.h"
#include "os/ui/system/ITask.h"
#include "os/ui/system/Job.h"
#include "os/ui/system/Task.h"
#include "rt/core/Class.h"

namespace os::ui::system {

RT_DEFINE_INTERFACE(ITask, "os.ui.system::ITask", b)
{
    b.implements<category::IClassifiableCategorizable>();
}

RT_DEFINE_INTERFACE(IJob, "os.ui.system::IJob", b)
{
    b.implements<kernel::lang::IValueObject>();
}

void registerSystemClasses()
{
    rt::registerClasses<ITask, IJob, Job, Task>();
}

} // namespace os::ui::system
