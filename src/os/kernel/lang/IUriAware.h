#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Has an address: a Uri or its text.
// A change is announced by a ChangeEvent "uriChange".
class IUriAware {
    RT_INTERFACE
public:
    static inline const QString URI_CHANGE = QStringLiteral("uriChange");

    virtual ~IUriAware() = default;

    virtual rt::Value uri() const = 0;
    virtual void setUri(const rt::Value& uri) = 0;
};

} // namespace os::kernel::lang
