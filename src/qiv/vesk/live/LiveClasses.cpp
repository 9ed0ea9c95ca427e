/*
 * Describes the live classes to the runtime and builds the four service actions, which differ only
 * in their constants. The macro gives each action its class entry and its constructor, and that
 * constructor passes through fix, which takes the operation and the destination from the action's
 * own type. registerLiveClasses then hands these classes, together with the renderers, controllers
 * and views, to the runtime in one call.
 */
#include "qiv/vesk/live/LiveClasses.h"

#include "os/ui/rpc/Service.h"
#include "qiv/vesk/live/FoldingItemRenderer.h"
#include "qiv/vesk/live/GetImgTextLiveAction.h"
#include "qiv/vesk/live/GetProgramsAction.h"
#include "qiv/vesk/live/LiveCommentController.h"
#include "qiv/vesk/live/LiveItemRenderer.h"
#include "qiv/vesk/live/LiveModel.h"
#include "qiv/vesk/live/LiveRoomView.h"
#include "qiv/vesk/live/LiveView.h"
#include "qiv/vesk/live/controller/LiveController.h"
#include "qiv/vesk/live/getReportListAction.h"
#include "qiv/vesk/live/getTopicsByProgramIdAction.h"
#include "rt/core/Class.h"

namespace qiv::vesk::live {

// currentDate and its setter are not published here, so the moment used by the time methods is set
// from C++.
RT_DEFINE_CLASS(LiveModel, "qiv.vesk.live::LiveModel", b)
{
    b.base<os::zarn::content::ContentListModel>()
        .property("programObject", &LiveModel::programObject, &LiveModel::setProgramObject)
        .property("liveDate", &LiveModel::liveDate, &LiveModel::setLiveDate)
        .property("currentDay", &LiveModel::currentDay, &LiveModel::setCurrentDay)
        .method("setCurrentProgramlist", &LiveModel::setCurrentProgramlist)
        .method("getMediaTotalTime", &LiveModel::getMediaTotalTime)
        .method("programHasLiving", &LiveModel::programHasLiving);
}

namespace {

// Each action owns the service it is made with.
template <class Action>
void fix(Action& action)
{
    // Action has to be the concrete class, because both constants are read from that type.
    action.setOperation(Action::OPERATION);
    action.setService(rt::toValue(rt::make<os::ui::rpc::Service>(Action::DESTINATION)));
}

} // namespace

// The class must offer NAME, OPERATION and DESTINATION as static members. Its registered name is
// pasted from the macro argument, so GetProgramsAction becomes "qiv.vesk.live::GetProgramsAction".
#define VESK_LIVE_ACTION(C)                                                                                            \
    RT_DEFINE_CLASS(C, "qiv.vesk.live::" #C, b)                                                                        \
    {                                                                                                                  \
        b.base<os::ui::action::ServiceAction>();                                                                       \
    }                                                                                                                  \
    C::C(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&) : ServiceAction(NAME)                 \
    {                                                                                                                  \
        fix(*this);                                                                                                    \
    }

VESK_LIVE_ACTION(GetProgramsAction)
VESK_LIVE_ACTION(GetImgTextLiveAction)
VESK_LIVE_ACTION(getTopicsByProgramIdAction)
VESK_LIVE_ACTION(getReportListAction)

#undef VESK_LIVE_ACTION

void registerLiveClasses()
{
    // An action added to the macro list above has to be added here as well, since defining a class
    // does not put it in this call.
    rt::registerClasses<LiveModel, GetProgramsAction, GetImgTextLiveAction, getTopicsByProgramIdAction,
                        getReportListAction, FoldingItemRenderer, LiveItemRenderer, LiveCommentController, LiveView,
                        LiveRoomView, controller::LiveController>();
}

} // namespace qiv::vesk::live
