#pragma once

#include "os/device/extension/NativeExtension.h"
#include "os/kernel/extension/IExtensionManager.h"

namespace os::device::extension {

// The extension manager of the device runtime (the "extensionManager" of the
// application context's "managerFactory"): the default extension, made with
// the manager, and one NativeExtension per other id, made on first request.
// It dispatches nothing itself. Made once by the runtime, which keeps it
// until exit; it owns its extensions.
class NativeExtensionManager : public rt::EventDispatcher, public virtual kernel::extension::IExtensionManager {
    RT_OBJECT
public:
    static inline const QString SYSTEM = QStringLiteral("system");
    static inline const QString CONTACT = QStringLiteral("contact");

    NativeExtensionManager();

    // The default extension for an empty id or "os.device.extension".
    kernel::extension::IExtensionPtr getExtension(const QString& id = QString()) override;
    // The default extension's context; other extensions are not asked.
    kernel::extension::IExtensionContextPtr getContext(const QString& name) override;
    kernel::extension::ISystemContextPtr systemContext() override;
    // getContext("contact") as an address book.
    kernel::extension::IContactContextPtr contactContext() override;

private:
    NativeExtensionPtr m_default;
    QHash<QString, NativeExtensionPtr> m_extensions;
};

using NativeExtensionManagerPtr = std::shared_ptr<NativeExtensionManager>;

} // namespace os::device::extension
