#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::kernel::persistence {

// A store of small settings under text keys that survives restarts.
class IPersistenceManager {
    RT_INTERFACE
public:
    virtual ~IPersistenceManager() = default;

    virtual rt::Value getProperty(const QString& key) = 0;
    virtual void setProperty(const QString& key, const rt::Value& value) = 0;
    virtual bool load() = 0;
    virtual bool save() = 0;
    virtual void clear() = 0;
};

using IPersistenceManagerPtr = std::shared_ptr<IPersistenceManager>;

} // namespace os::kernel::persistence
