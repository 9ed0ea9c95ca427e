/*
 * Finds extensions by id and contexts by name. One default extension is made with the manager and
 * answers the context requests, while other ids get a plain extension on first request. The typed
 * accessors go through the same lookup, so they share the default extension's cached contexts.
 */
#include "os/device/extension/NativeExtensionManager.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "rt/core/Class.h"
#include "rt/core/ValueTraits.h"

namespace os::device::extension {

RT_DEFINE_CLASS(NativeExtensionManager, "os.device.extension::NativeExtensionManager", b)
{
    b.base<rt::EventDispatcher>()
        .implements<kernel::extension::IExtensionManager>()
        .property("systemContext",
                  [](const NativeExtensionManager& m) {
                      // The getter is const, but reading the property may make and cache the
                      // context, hence the cast.
                      return rt::toValue(const_cast<NativeExtensionManager&>(m).systemContext());
                  })
        .method("getExtension",
                [](NativeExtensionManager& m, const rt::ValueList& args) {
                    return rt::toValue(m.getExtension(args.empty() ? QString() : args.front().toString()));
                })
        .method("getContext", [](NativeExtensionManager& m, const rt::ValueList& args) {
            return rt::toValue(m.getContext(args.empty() ? QString() : args.front().toString()));
        });
}

NativeExtensionManager::NativeExtensionManager() : m_default(rt::make<DeviceNativeExtension>()) {}

kernel::extension::IExtensionPtr NativeExtensionManager::getExtension(const QString& id)
{
    if (id.isEmpty() || id == DeviceNativeExtension::ID)
        return m_default;
    // The reference points at the map's own slot, which starts as null for a new id, so the
    // assignment below also stores the extension. A plain NativeExtension makes no context by name
    // alone; it needs a contextClass.
    NativeExtensionPtr& extension = m_extensions[id];
    if (!extension)
        extension = rt::make<NativeExtension>(id);
    return extension;
}

kernel::extension::IExtensionContextPtr NativeExtensionManager::getContext(const QString& name)
{
    return m_default->getContext(name);
}

kernel::extension::ISystemContextPtr NativeExtensionManager::systemContext()
{
    // The cast gives null both when the extension has no such context and when the context does
    // not implement the interface, so callers have to check.
    return std::dynamic_pointer_cast<kernel::extension::ISystemContext>(getContext(SYSTEM));
}

kernel::extension::IContactContextPtr NativeExtensionManager::contactContext()
{
    return std::dynamic_pointer_cast<kernel::extension::IContactContext>(getContext(CONTACT));
}

} // namespace os::device::extension
