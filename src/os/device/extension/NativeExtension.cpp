/*
 * Hands out an extension's contexts by name, keeping each one it makes for later requests. Scripts
 * can pass only a name, so what they cause to be made comes from createContext.
 */
#include "os/device/extension/NativeExtension.h"

#include "rt/core/Class.h"
#include "rt/core/ValueTraits.h"

namespace os::device::extension {

RT_DEFINE_CLASS(NativeExtension, "os.device.extension::NativeExtension", b)
{
    b.base<rt::EventDispatcher>()
        .implements<kernel::extension::IExtension>()
        .property("id", &NativeExtension::id, &NativeExtension::setId)
        .method("getContext", [](NativeExtension& e, const rt::ValueList& args) {
            return rt::toValue(e.getContext(args.empty() ? QString() : args.front().toString()));
        });
}

kernel::extension::IExtensionContextPtr NativeExtension::getContext(const QString& name, const rt::Class* contextClass)
{
    const QString key = m_id + u'/' + name;
    // A cached context wins even when a contextClass is passed; the class matters only while
    // nothing is cached.
    if (const auto cached = m_contexts.value(key))
        return cached;
    const kernel::extension::IExtensionContextPtr made =
        contextClass ? rt::Value(contextClass->newInstance()).as<kernel::extension::IExtensionContext>()
                     : createContext(name);
    // A null result is not stored, so a name that gave nothing is tried again at the next request.
    if (made)
        m_contexts.insert(key, made);
    return made;
}

kernel::extension::IExtensionContextPtr NativeExtension::createContext(const QString& name)
{
    Q_UNUSED(name);
    return nullptr;
}

} // namespace os::device::extension
