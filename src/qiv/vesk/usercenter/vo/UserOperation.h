#pragma once

#include "rt/core/Object.h"

namespace qiv::vesk::usercenter::vo {

// One record of what a person did with a content item (read, collect...):
// the user centre lists them by `readType` and reopens the item by
// `contentId`. toPlainObject() is the form sent to the server; fields never
// set are left out.
class UserOperation : public rt::Object {
    RT_OBJECT
public:
    QString contentId, readtitle, operation, userId, icon, readType, readName;
    rt::Value operationTime = rt::Value::null();

    rt::Value toPlainObject() const;
};

using UserOperationPtr = std::shared_ptr<UserOperation>;

} // namespace qiv::vesk::usercenter::vo
