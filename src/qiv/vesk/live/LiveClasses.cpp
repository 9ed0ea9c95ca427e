#include "qiv/vesk/live/LiveClasses.h"

#include "qiv/vesk/live/LiveModel.h"
#include "rt/core/Class.h"

namespace qiv::vesk::live {

RT_DEFINE_CLASS(LiveModel, "qiv.vesk.live::LiveModel", b)
{
    b.base<rt::EventDispatcher>();
}

void registerLiveClasses()
{
    rt::registerClasses<LiveModel>();
}

} // namespace qiv::vesk::live
