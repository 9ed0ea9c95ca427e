#pragma once

#include "os/device/extension/NativeExtensionContext.h"
#include "rt/events/DataEvent.h"

namespace os::device::extension {

// The base of the Android device contexts; it adds nothing to a context.
class AndroidNativeExtensionContext : public NativeExtensionContext {
    RT_OBJECT
public:
    AndroidNativeExtensionContext(const QString& extension, const QString& type)
        : NativeExtensionContext(extension, type)
    {
    }

protected:
    // From now on every native event `nativeEvent` is dispatched again as a
    // TypedEvent of `type` carrying the same data.
    template <class TypedEvent>
    void redispatchAs(const QString& nativeEvent, const QString& type)
    {
        addEventListener(nativeEvent, rt::Listener::bound(this, [this, type](const rt::EventPtr& event) {
                             const auto native = std::dynamic_pointer_cast<rt::DataEvent>(event);
                             dispatchEvent(rt::make<TypedEvent>(type, native ? native->data() : rt::Value::null()));
                         }));
    }
};

} // namespace os::device::extension
