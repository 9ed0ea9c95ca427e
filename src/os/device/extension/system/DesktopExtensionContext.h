#pragma once

#include "os/kernel/extension/IExtensionContext.h"
#include "rt/events/EventDispatcher.h"

namespace os::device::extension::system {

// The desktop's side of the system contexts (the delegate that
// "extensionContextFactory" names for "os.device.extension.system" on the
// desktop systems). There is no native code behind it: it answers the calls
// that the desktop can serve itself.
// - "open" (address): hands the address to the system's URL opener
//   (rt::SystemUrlOpener) for a new window; true, or an rt::IOError when the
//   system did not take it.
// - "getUdid": an id of this installation: a random UUID made on the first
//   call and kept in the application storage, so that it stays the same
//   from run to run. It is not the machine's id, which every program can
//   read and which would follow the user from program to program.
// Any other call answers nothing (undefined): the desktop has no native
// views to close, no local notifications and no badge.
class DesktopExtensionContext : public rt::EventDispatcher, public virtual kernel::extension::IExtensionContext {
    RT_OBJECT
public:
    QString extension() const override { return m_extension; }
    void setExtension(const QString& extension) override { m_extension = extension; }
    QString type() const override { return m_type; }
    void setType(const QString& type) override { m_type = type; }
    rt::Value scriptData() const override { return m_scriptData; }
    void setScriptData(const rt::Value& data) override { m_scriptData = data; }

    // Nothing to set up or end.
    void initialize(const rt::Value& data = rt::Value()) override { Q_UNUSED(data); }
    void finalize(const rt::Value& data = rt::Value()) override { Q_UNUSED(data); }

    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

private:
    static QString udid();

    QString m_extension;
    QString m_type;
    rt::Value m_scriptData;
};

} // namespace os::device::extension::system
