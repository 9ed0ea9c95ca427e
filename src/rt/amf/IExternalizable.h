#pragma once

#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"

namespace rt {

// A class that writes and reads its own serialised form. It travels under its
// class alias (ClassRegistry::registerClassAlias); the decoder creates an
// instance with no arguments and lets it read itself.
class IExternalizable {
    RT_INTERFACE
public:
    virtual ~IExternalizable() = default;

    virtual void writeExternal(IDataOutput& output) const = 0;
    virtual void readExternal(IDataInput& input) = 0;
};

} // namespace rt
