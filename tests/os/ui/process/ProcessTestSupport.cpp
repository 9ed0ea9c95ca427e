/*
 * Describes the recording factory and adapter to the runtime's class system, with the interfaces
 * they implement and the adapter's base.
 */
#include "os/ui/process/ProcessTestSupport.h"

namespace processtest {

RT_DEFINE_CLASS(RecordingActivityFactory, "processtest::RecordingActivityFactory", b)
{
    b.implements<os::ui::process::IActivityFactory>();
}

RT_DEFINE_CLASS(RecordingAdapter, "processtest::RecordingAdapter", b)
{
    b.base<os::kernel::core::Adapter>().implements<os::ui::process::IProcessAdapter>();
}

} // namespace processtest
