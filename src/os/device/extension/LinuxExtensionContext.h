#pragma once

#include "os/device/extension/ExtensionDelegate.h"
#include "rt/loop/Timer.h"

namespace os::device::extension {

// The Linux delegate of the native contexts that have no native code here
// (the bare id "os.device.extension" and the message, sns and ngn ids on
// "linux"). It acts by the context type written into it:
// - "toast": "showToastMessage" (text, flag) shows the app's Notice, 3500 ms
//   with the flag, else 2000 ms.
// - "battery": the first power supply of type "Battery" under the sysfs
//   root (capacity, voltage_now in µV, temp in tenths of a degree): after
//   initialize, and at each change that a poll every 60 s sees, an "event"
//   status {"event":"battery","data":{level, scale 100, voltage in mV,
//   temperature in tenths of a degree}}; without a battery one "fault".
// - Every other call (and every call of another type) answers nothing and,
//   a loop turn later, sends one "fault" status whose level is the call's
//   name, ": " and why Linux cannot serve it ("no vibrator on Linux").
// Statuses go out as rt::StatusEvents on the delegate, which the context
// relays. The context that made the delegate owns it; its poll timer and
// deferred statuses are its own and end with it.
class LinuxExtensionContext : public ExtensionDelegate {
    RT_OBJECT
public:
    static inline const QString DEFAULT_POWER_SUPPLY_ROOT = QStringLiteral("/sys/class/power_supply");
    static constexpr int BATTERY_POLL_MS = 60000;

    LinuxExtensionContext();
    ~LinuxExtensionContext() override;

    // For "battery", the first reading (sent a turn later) and the poll.
    void initialize(const rt::Value& data = rt::Value()) override;
    // Ends the poll.
    void finalize(const rt::Value& data = rt::Value()) override;

    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

    // Where the power supplies are read (tests point it at a fixture); an
    // empty text restores the system's.
    static void setPowerSupplyRoot(const QString& root);
    static QString powerSupplyRoot();

    // On a later turn `delegate` sends the "fault" status "<call>: <reason>",
    // unless it has gone by then.
    static void faultLater(rt::EventDispatcher& delegate, const QString& call, const QString& reason);
    // Why Linux has nothing for a context type ("no WeChat SDK on Linux").
    static QString reasonFor(const QString& type);

private:
    void pollBattery(const rt::EventPtr& event = nullptr);

    std::shared_ptr<rt::Timer> m_poll;
    QString m_lastReading;
    bool m_reportedNoBattery = false;
};

} // namespace os::device::extension
