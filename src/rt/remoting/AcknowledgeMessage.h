#pragma once

#include "rt/remoting/AsyncMessage.h"

namespace rt::remoting {

// The answer to a message that succeeded; its body is the result.
class AcknowledgeMessage : public AsyncMessage {
    RT_OBJECT
public:
    void readSmallForm(IDataInput& input) override;
    void writeSmallForm(IDataOutput& output) const override;
};

using AcknowledgeMessagePtr = std::shared_ptr<AcknowledgeMessage>;

} // namespace rt::remoting
