/*
 * Registers the classes of this namespace with the runtime in a single call. It also holds the
 * runtime definition of RivuDezoModel, which names its base class and adds no properties or
 * methods.
 */
#include "qiv/vesk/rivudezo/RivudezoClasses.h"

#include "qiv/vesk/rivudezo/ProjectInformationItemRenderer.h"
#include "qiv/vesk/rivudezo/ProjectInformationView.h"
#include "qiv/vesk/rivudezo/RivuDezoModel.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "qiv/vesk/rivudezo/RivudezoInformationView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::rivudezo {

RT_DEFINE_CLASS(RivuDezoModel, "qiv.vesk.rivudezo::RivuDezoModel", b)
{
    b.base<os::zarn::information::InformationListModel>();
}

void registerRivudezoClasses()
{
    rt::registerClasses<RivuDezoModel, ProjectInformationItemRenderer, ProjectInformationView,
                        RivudezoInformationDetailView, RivudezoInformationView>();
}

} // namespace qiv::vesk::rivudezo
