#pragma once

#include "os/kernel/extension/IExtensionContext.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace os::device::extension {

// A context of a native extension. It never reaches the native side itself:
// every call goes to its delegate, the object that the application
// context's "extensionContextFactory" makes for the key extension id, ".",
// operating system ("os.device.extension.system.linux"). Listeners added to
// the context are the delegate's, and what the context dispatches goes out
// through it. The context owns its delegate; both live as long as the
// extension that caches the context (until exit).
class NativeExtensionContext : public rt::Object,
                               public rt::DelegatingEventDispatcher,
                               public virtual kernel::extension::IExtensionContext {
    RT_OBJECT
public:
    // Makes the delegate for this operating system and writes the id and the
    // type into it; raises an rt::ReferenceError when the factory has none.
    NativeExtensionContext(const QString& extension, const QString& type);

    QString extension() const override { return m_extension; }
    void setExtension(const QString& extension) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    rt::Value scriptData() const override { return m_delegate->scriptData(); }
    void setScriptData(const rt::Value& data) override { m_delegate->setScriptData(data); }

    void initialize(const rt::Value& data = rt::Value()) override { m_delegate->initialize(data); }
    void finalize(const rt::Value& data = rt::Value()) override { m_delegate->finalize(data); }

    // The delegate's answer as it comes; what the delegate raises reaches the caller.
    rt::Value call(const QString& name, const rt::ValueList& args = {}) override;

    const kernel::extension::IExtensionContextPtr& delegate() const { return m_delegate; }

private:
    QString m_extension;
    QString m_type;
    kernel::extension::IExtensionContextPtr m_delegate;
};

} // namespace os::device::extension
