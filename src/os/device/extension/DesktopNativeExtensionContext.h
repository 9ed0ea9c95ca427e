#pragma once

#include "os/device/extension/NativeExtensionContext.h"

namespace os::device::extension {

// The base of the contexts that call functions of a native library on the
// desktop. The C type codes declare a function's return and argument types
// (libffi's identifiers where long double is double: LONGDOUBLE is DOUBLE,
// STRING is POINTER, and no code is 4). The context type travels as the
// first argument of every call, so that one native bridge serves several
// libraries.
class DesktopNativeExtensionContext : public NativeExtensionContext {
    RT_OBJECT
public:
    static constexpr int VOID = 0;
    static constexpr int INT = 1;
    static constexpr int FLOAT = 2;
    static constexpr int DOUBLE = 3;
    static constexpr int LONGDOUBLE = 3;
    static constexpr int UINT8 = 5;
    static constexpr int SINT8 = 6;
    static constexpr int UINT16 = 7;
    static constexpr int SINT16 = 8;
    static constexpr int UINT32 = 9;
    static constexpr int SINT32 = 10;
    static constexpr int UINT64 = 11;
    static constexpr int SINT64 = 12;
    static constexpr int STRUCT = 13;
    static constexpr int POINTER = 14;
    static constexpr int STRING = 14;

    DesktopNativeExtensionContext(const QString& extension, const QString& type);

    // "load" with (type, flags).
    rt::Value load(int flags = 0);
    // "declare" with (type, function, return type code, argument type codes).
    rt::Value declare(const QString& function, int returnType = VOID, const rt::Value& argumentTypes = rt::Value());
    // "invoke" with (type, function, return type code, argument type codes, argument values).
    rt::Value invoke(const QString& function, int returnType = VOID, const rt::Value& argumentTypes = rt::Value(),
                     const rt::Value& arguments = rt::Value());
};

} // namespace os::device::extension
