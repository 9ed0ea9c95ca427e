#pragma once

#include "os/zarn/content/ContentListModel.h"

namespace qiv::vesk::topic {

// The list model of the topic column, adding nothing to the standard one:
// the app model holds one for the whole run, so the topics loaded survive
// the column's screen.
class TopicModel : public os::zarn::content::ContentListModel {
    RT_OBJECT
};

} // namespace qiv::vesk::topic
