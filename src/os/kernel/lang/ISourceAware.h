#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the object it comes from.
// A change is announced by a ChangeEvent "sourceChange".
class ISourceAware {
    RT_INTERFACE
public:
    static inline const QString SOURCE_CHANGE = QStringLiteral("sourceChange");

    virtual ~ISourceAware() = default;

    virtual rt::Value source() const = 0;
    virtual void setSource(const rt::Value& source) = 0;
};

} // namespace os::kernel::lang
