#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::selfmedia {

// The list model of a chat channel.
class SelfmediaModel : public rt::EventDispatcher {
    RT_OBJECT
};

} // namespace qiv::vesk::selfmedia
