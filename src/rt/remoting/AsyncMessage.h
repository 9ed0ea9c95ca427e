#pragma once

#include "rt/remoting/AbstractMessage.h"

namespace rt::remoting {

// A message that answers another: the correlation id is the id of the
// message it answers.
class AsyncMessage : public AbstractMessage {
    RT_OBJECT
public:
    QString correlationId;

    void readSmallForm(IDataInput& input) override;
    void writeSmallForm(IDataOutput& output) const override;
};

using AsyncMessagePtr = std::shared_ptr<AsyncMessage>;

} // namespace rt::remoting
