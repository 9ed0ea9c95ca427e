#pragma once

#include "rt/core/Value.h"

namespace rt {

// One header of a remoting envelope: a name, whether the receiver must
// understand it to go on, and a value.
struct AmfHeader {
    QString name;
    bool mustUnderstand = false;
    Value data;
};

} // namespace rt
