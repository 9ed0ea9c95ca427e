#pragma once

#include "os/kernel/data/IIdentifiable.h"

namespace os::kernel::data {

// An identifiable object that turns itself into a plain form and back.
class ISerializable : public virtual IIdentifiable {
    RT_INTERFACE
public:
    virtual rt::Value serialize() = 0;
    // Reads the object from `data`; answers the object.
    virtual rt::Value deserialize(const rt::Value& data) = 0;
    // The identity that `data` names.
    virtual QString getIdValue(const rt::Value& data) = 0;
};

} // namespace os::kernel::data
