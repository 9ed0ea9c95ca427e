#pragma once

#include "os/zarn/content/ContentListModel.h"

namespace os::zarn::information {

// The base of the information columns' list models; a ContentListModel as it is.
class InformationListModel : public content::ContentListModel {
    RT_OBJECT
};

} // namespace os::zarn::information
