/*
 * A DataEvent under its own class, with nothing added: the scan report is read from data(), and
 * the base's third constructor argument is always null.
 */
#include "os/device/extension/android/simscan/SimscanEvent.h"

#include "rt/core/Class.h"

namespace os::device::extension::android::simscan {

RT_DEFINE_CLASS(SimscanEvent, "os.device.extension.android.simscan::SimscanEvent", b)
{
    b.base<kernel::event::DataEvent>();
}

SimscanEvent::SimscanEvent(QString type, rt::Value data, bool bubbles, bool cancelable)
    : DataEvent(std::move(type), std::move(data), rt::Value::null(), bubbles, cancelable)
{
}

SimscanEvent::~SimscanEvent() = default;

} // namespace os::device::extension::android::simscan
