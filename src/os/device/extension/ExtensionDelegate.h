#pragma once

#include "os/kernel/extension/IExtensionContext.h"
#include "rt/events/EventDispatcher.h"

namespace os::device::extension {

// The base of the delegates built into the program (the desktop's and
// Linux's): an event dispatcher that keeps the id, the type and the script
// data that its context writes into it, with nothing to set up or end.
class ExtensionDelegate : public rt::EventDispatcher, public virtual kernel::extension::IExtensionContext {
    RT_OBJECT
public:
    QString extension() const override { return m_extension; }
    void setExtension(const QString& extension) override { m_extension = extension; }
    QString type() const override { return m_type; }
    void setType(const QString& type) override { m_type = type; }
    rt::Value scriptData() const override { return m_scriptData; }
    void setScriptData(const rt::Value& data) override { m_scriptData = data; }

    void initialize(const rt::Value& data = rt::Value()) override { Q_UNUSED(data); }
    void finalize(const rt::Value& data = rt::Value()) override { Q_UNUSED(data); }

private:
    QString m_extension;
    QString m_type;
    rt::Value m_scriptData;
};

} // namespace os::device::extension
