#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Holds extra named values.
// A change is announced by a ChangeEvent "propertiesChange".
class IPropertiesAware {
    RT_INTERFACE
public:
    static inline const QString PROPERTIES_CHANGE = QStringLiteral("propertiesChange");

    virtual ~IPropertiesAware() = default;

    virtual rt::Value properties() const = 0;
    virtual void setProperties(const rt::Value& properties) = 0;
};

} // namespace os::kernel::lang
