#pragma once

#include "os/device/extension/ExtensionDelegate.h"

namespace os::device::extension::system {

// The desktop's side of the system contexts (the delegate that
// "extensionContextFactory" names for "os.device.extension.system" on the
// desktop systems). There is no native code behind it: it answers the calls
// that the desktop can serve itself.
// - "open" (address): hands the address to the system's URL opener
//   (rt::SystemUrlOpener) for a new window; true, or an rt::IOError when the
//   system did not take it.
// - "getUdid": an id of this installation of this app: the SHA-256 (hex) of
//   the machine id ("/etc/machine-id", else "/var/lib/dbus/machine-id") and
//   the app's id (the application name), so that it stays the same from
//   run to run and differs between apps; a random one when there is no
//   machine id. It is never the machine id itself, which every program can
//   read and which would follow the user from program to program. The id is
//   kept in the settings store "device" ("udid") on first use; an id kept
//   there already stays (installations registered with it keep theirs).
// Any other call answers nothing (undefined): the desktop has no native
// views to close, no local notifications and no badge. For the type
// "contact" every call answers nothing and sends, a loop turn later, the
// "fault" status "<call>: no address book on Linux".
class DesktopExtensionContext : public ExtensionDelegate {
    RT_OBJECT
public:
    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

    // The files the machine id is read from, in order (tests name fixtures);
    // an empty list restores the system's.
    static void setMachineIdFiles(const QStringList& files);

private:
    static QString udid();
};

} // namespace os::device::extension::system
