/*
 * Forwards load, declare and invoke to the native functions of the same names, with type() put
 * first to tell the bridge which library is meant. Lists left out are sent as empty lists, so each
 * function gets a fixed number of arguments: two, four and five.
 */
#include "os/device/extension/DesktopNativeExtensionContext.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace os::device::extension {

namespace {
// A list argument left out is the empty list.
rt::Value listOr(const rt::Value& given)
{
    return given.isNullish() ? rt::Value(rt::Array::create()) : given;
}
} // namespace

RT_DEFINE_CLASS(DesktopNativeExtensionContext, "os.device.extension::DesktopNativeExtensionContext", b)
{
    // No factory, as the constructor needs an extension and a type.
    b.base<NativeExtensionContext>()
        .noFactory()
        .method("load", &DesktopNativeExtensionContext::load)
        .method("declare", &DesktopNativeExtensionContext::declare)
        .method("invoke", &DesktopNativeExtensionContext::invoke);
}

DesktopNativeExtensionContext::DesktopNativeExtensionContext(const QString& extension, const QString& type)
    : NativeExtensionContext(extension, type)
{
}

rt::Value DesktopNativeExtensionContext::load(int flags)
{
    return call(QStringLiteral("load"), {type(), flags});
}

rt::Value DesktopNativeExtensionContext::declare(const QString& function, int returnType,
                                                 const rt::Value& argumentTypes)
{
    return call(QStringLiteral("declare"), {type(), function, returnType, listOr(argumentTypes)});
}

// With only the name "beep" given, the native side receives the type, "beep", 0 (VOID) and two
// empty lists.
rt::Value DesktopNativeExtensionContext::invoke(const QString& function, int returnType, const rt::Value& argumentTypes,
                                                const rt::Value& arguments)
{
    return call(QStringLiteral("invoke"), {type(), function, returnType, listOr(argumentTypes), listOr(arguments)});
}

} // namespace os::device::extension
