#include "qiv/vesk/rivudezo/RivudezoClasses.h"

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

RT_DEFINE_CLASS(ProjectInformationView, "qiv.vesk.rivudezo::ProjectInformationView", b)
{
    b.base<os::ui::mvc::view::View>();
}

void registerRivudezoClasses()
{
    rt::registerClasses<RivuDezoModel, ProjectInformationView, RivudezoInformationDetailView,
                        RivudezoInformationView>();
}

} // namespace qiv::vesk::rivudezo
