#pragma once

#include "rt/core/Object.h"

namespace os::kernel::core {

// Holds the adapter that works for it.
// A change is announced by a ChangeEvent "adapterChange".
class IAdapterAware {
    RT_INTERFACE
public:
    static inline const QString ADAPTER_CHANGE = QStringLiteral("adapterChange");

    virtual ~IAdapterAware() = default;

    virtual rt::Value adapter() const = 0;
    virtual void setAdapter(const rt::Value& adapter) = 0;
};

} // namespace os::kernel::core
