#pragma once

#include "rt/core/Object.h"

namespace os::kernel::data {

// Holds the data it shows or works on.
// A change is announced by a ChangeEvent "dataChange".
class IDataAware {
    RT_INTERFACE
public:
    static inline const QString DATA_CHANGE = QStringLiteral("dataChange");

    virtual ~IDataAware() = default;

    virtual rt::Value data() const = 0;
    virtual void setData(const rt::Value& data) = 0;
};

} // namespace os::kernel::data
