#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/remoting/AcknowledgeMessage.h"

namespace rt::remoting {

// An acknowledgement in the small form that servers send ("DSK").
class AcknowledgeMessageExt : public AcknowledgeMessage, public IExternalizable {
    RT_OBJECT
public:
    void writeExternal(IDataOutput& output) const override { writeSmallForm(output); }
    void readExternal(IDataInput& input) override { readSmallForm(input); }
};

} // namespace rt::remoting
