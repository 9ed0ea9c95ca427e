/*
 * Registers the two list models and the project view with the runtime. Each definition names only
 * its base class and exposes no properties or methods of its own; registerInformationClasses()
 * then hands all three over in one call.
 */
#include "qiv/vesk/information/InformationClasses.h"

#include "qiv/vesk/information/ProjectInformationView.h"
#include "qiv/vesk/information/RivuDezoModel.h"
#include "qiv/vesk/information/TopicModel.h"
#include "rt/core/Class.h"

namespace qiv::vesk::information {

RT_DEFINE_CLASS(RivuDezoModel, "qiv.vesk.information::RivuDezoModel", b)
{
    b.base<rt::EventDispatcher>();
}

RT_DEFINE_CLASS(TopicModel, "qiv.vesk.information::TopicModel", b)
{
    b.base<rt::EventDispatcher>();
}

RT_DEFINE_CLASS(ProjectInformationView, "qiv.vesk.information::ProjectInformationView", b)
{
    b.base<os::ui::mvc::view::View>();
}

void registerInformationClasses()
{
    rt::registerClasses<RivuDezoModel, TopicModel, ProjectInformationView>();
}

} // namespace qiv::vesk::information
