#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/remoting/AsyncMessage.h"

namespace rt::remoting {

// An asynchronous message in the small form that servers send ("DSA").
class AsyncMessageExt : public AsyncMessage, public IExternalizable {
    RT_OBJECT
public:
    void writeExternal(IDataOutput& output) const override { writeSmallForm(output); }
    void readExternal(IDataInput& input) override { readSmallForm(input); }
};

} // namespace rt::remoting
