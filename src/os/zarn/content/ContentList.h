#pragma once

#include "os/ui/control/PageableList.h"

namespace os::zarn::content {

// The application modules' content list: the paging list with its loading
// and refresh parts, and no behaviour of its own; a ContentListController
// drives it.
class ContentList : public ui::control::PageableList {
    RT_OBJECT
};

} // namespace os::zarn::content
