#include "os/device/extension/NativeExtensionContext.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"

namespace os::device::extension {

namespace {

kernel::extension::IExtensionContextPtr makeDelegate(const QString& extension)
{
    const QString key = extension + u'.' + kernel::Kernel::os();
    const auto factory = kernel::Kernel::objectManager()
                             ->getObject(QStringLiteral("extensionContextFactory"))
                             .as<kernel::lang::IFactory>();
    const auto delegate = factory ? factory->create({key}).as<kernel::extension::IExtensionContext>() : nullptr;
    if (!delegate)
        throw rt::ReferenceError(QStringLiteral("No native extension context for \"%1\".").arg(key));
    return delegate;
}

} // namespace

RT_DEFINE_CLASS(NativeExtensionContext, "os.device.extension::NativeExtensionContext", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        .implements<kernel::extension::IExtensionContext>()
        .noFactory()
        .property("extension", &NativeExtensionContext::extension, &NativeExtensionContext::setExtension)
        .property("type", &NativeExtensionContext::type, &NativeExtensionContext::setType)
        .property("scriptData", &NativeExtensionContext::scriptData, &NativeExtensionContext::setScriptData)
        .method("call", [](NativeExtensionContext& c, const rt::ValueList& args) {
            return c.call(args.empty() ? QString() : args.front().toString(),
                          args.empty() ? rt::ValueList() : rt::ValueList(args.begin() + 1, args.end()));
        });
}

NativeExtensionContext::NativeExtensionContext(const QString& extension, const QString& type)
    : rt::DelegatingEventDispatcher(this), m_extension(extension), m_type(type), m_delegate(makeDelegate(extension))
{
    m_delegate->setExtension(extension);
    m_delegate->setType(type);
    setDispatcher(m_delegate);
}

void NativeExtensionContext::setExtension(const QString& extension)
{
    m_extension = extension;
    m_delegate->setExtension(extension);
}

void NativeExtensionContext::setType(const QString& type)
{
    m_type = type;
    m_delegate->setType(type);
}

rt::Value NativeExtensionContext::call(const QString& name, const rt::ValueList& args)
{
    return m_delegate->call(name, args);
}

} // namespace os::device::extension
