#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::kernel::lang {

// Objects of the application context, by id.
class IObjectManager {
    RT_INTERFACE
public:
    virtual ~IObjectManager() = default;

    virtual rt::Value getObject(const QString& id, const rt::ValueList& args = {}) = 0;
    // An object of a type name: made by its data type, else by the context's object factory.
    virtual rt::Value createObject(const QString& type, const rt::Value& data = rt::Value()) = 0;
};

using IObjectManagerPtr = std::shared_ptr<IObjectManager>;

} // namespace os::kernel::lang
