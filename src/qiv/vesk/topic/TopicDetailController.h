#pragma once

#include "os/zarn/content/ContentDetailController.h"

namespace qiv::vesk::topic {

// Loads one topic by its id ("getTopic" by GetTopicDetailAction) for a
// topic's page; the rest is the standard detail controller's.
class TopicDetailController : public os::zarn::content::ContentDetailController {
    RT_OBJECT
public:
    explicit TopicDetailController(const rt::Value& view = rt::Value::null());
};

} // namespace qiv::vesk::topic
