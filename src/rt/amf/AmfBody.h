#pragma once

#include "rt/core/Value.h"

namespace rt {

// One body of a remoting envelope. A request names its target ("null" when
// the data is a messaging message) and the response URI ("/1") under which
// the answer comes back; the answer targets that URI plus "/onResult" or
// "/onStatus".
struct AmfBody {
    QString targetURI;
    QString responseURI;
    Value data;
};

} // namespace rt
