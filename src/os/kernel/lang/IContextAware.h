#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Holds the context object it works in.
// A change is announced by a ChangeEvent "contextChange".
class IContextAware {
    RT_INTERFACE
public:
    static inline const QString CONTEXT_CHANGE = QStringLiteral("contextChange");

    virtual ~IContextAware() = default;

    virtual rt::Value context() const = 0;
    virtual void setContext(const rt::Value& context) = 0;
};

} // namespace os::kernel::lang
