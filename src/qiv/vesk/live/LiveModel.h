#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::live {

// The list model of the live schedule, which the live schedule and radio screens share.
class LiveModel : public rt::EventDispatcher {
    RT_OBJECT
};

} // namespace qiv::vesk::live
