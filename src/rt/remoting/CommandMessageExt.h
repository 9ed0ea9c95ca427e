#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/remoting/CommandMessage.h"

namespace rt::remoting {

// A command in the small form that servers send ("DSC").
class CommandMessageExt : public CommandMessage, public IExternalizable {
    RT_OBJECT
public:
    void writeExternal(IDataOutput& output) const override { writeSmallForm(output); }
    void readExternal(IDataInput& input) override { readSmallForm(input); }
};

} // namespace rt::remoting
