#pragma once

#include "os/zarn/information/InformationListModel.h"

namespace qiv::vesk::rivudezo {

// The list model of the Brevant article column, adding nothing to the
// information list model: the app model holds one for the whole run, so the
// articles loaded survive the column's screen.
class RivuDezoModel : public os::zarn::information::InformationListModel {
    RT_OBJECT
};

} // namespace qiv::vesk::rivudezo
