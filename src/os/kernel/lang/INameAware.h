#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Has a name.
// A change is announced by a ChangeEvent "nameChange".
class INameAware {
    RT_INTERFACE
public:
    static inline const QString NAME_CHANGE = QStringLiteral("nameChange");

    virtual ~INameAware() = default;

    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
};

} // namespace os::kernel::lang
