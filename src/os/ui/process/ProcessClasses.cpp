/*
 * Describes the contracts of the process package to the runtime's class registry and enrols them
 * together with the concrete classes. Each block ties an interface to its registered name and to
 * the interfaces it extends; registerProcessClasses then hands interfaces and classes over in one
 * call. A new type needs both a definition of its own and a place in that list.
 */
#include "os/ui/process/ProcessClasses.h"

#include "os/ui/process/Activity.h"
#include "os/ui/process/IActivityItem.h"
#include "os/ui/process/IProcess.h"
#include "os/ui/process/Process.h"
#include "os/ui/process/ProcessController.h"
#include "os/ui/process/ProcessView.h"
#include "os/ui/process/bpel/Sequence.h"
#include "rt/core/Class.h"

namespace os::ui::process {

RT_DEFINE_INTERFACE(IActivity, "os.ui.process::IActivity", b)
{
    b.implements<kernel::lang::IValueObject>();
}

RT_DEFINE_INTERFACE(IActivityFactory, "os.ui.process::IActivityFactory", b)
{
    b.implements<kernel::lang::IFactory>();
}

RT_DEFINE_INTERFACE(IProcessAdapter, "os.ui.process::IProcessAdapter", b)
{
    b.implements<kernel::core::IAdapter>();
}

RT_DEFINE_INTERFACE(IActivityItem, "os.ui.process::IActivityItem", b)
{
    b.implements<mvc::view::IItem>();
}

RT_DEFINE_INTERFACE(IProcess, "os.ui.process::IProcess", b)
{
    b.implements<category::IClassifiableCategorizableModel>().implements<kernel::core::IAdapterAware>();
}

} // namespace os::ui::process

namespace os::ui::process::bpel {

RT_DEFINE_INTERFACE(ISequence, "os.ui.process.bpel::ISequence", b)
{
    // The value object contract comes in through IActivity, so it is not listed again.
    b.implements<IActivity>();
}

} // namespace os::ui::process::bpel

namespace os::ui::process {

void registerProcessClasses()
{
    rt::registerClasses<IActivity, IActivityFactory, IProcessAdapter, IActivityItem, IProcess, bpel::ISequence,
                        Activity, bpel::Sequence, Process, ProcessController, ProcessView>();
}

} // namespace os::ui::process
