#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::information {

// The list model of the branded article column.
class RivuDezoModel : public rt::EventDispatcher {
    RT_OBJECT
};

} // namespace qiv::vesk::information
