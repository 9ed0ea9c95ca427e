#pragma once

#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::information {

// The list model of the topics.
class TopicModel : public rt::EventDispatcher {
    RT_OBJECT
};

} // namespace qiv::vesk::information
