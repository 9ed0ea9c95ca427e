#include "qiv/vesk/topic/TopicClasses.h"

#include "qiv/vesk/topic/TopicDetailView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::topic {

void registerTopicClasses()
{
    rt::registerClasses<TopicDetailView>();
}

} // namespace qiv::vesk::topic
