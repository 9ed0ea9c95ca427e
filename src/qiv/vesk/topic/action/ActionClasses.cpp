/*
 * Gives the two topic actions their runtime class entries and fixed operation names, and registers
 * both in one call.
 */
#include "qiv/vesk/topic/action/ActionClasses.h"

#include "qiv/vesk/topic/action/GetTopicDetailAction.h"
#include "qiv/vesk/topic/action/GetTopicListAction.h"
#include "rt/core/Class.h"

namespace qiv::vesk::topic::action {

RT_DEFINE_CLASS(GetTopicListAction, "qiv.vesk.topic.action::GetTopicListAction", b)
{
    b.base<os::zarn::content::action::GetContentsAction>();
}

RT_DEFINE_CLASS(GetTopicDetailAction, "qiv.vesk.topic.action::GetTopicDetailAction", b)
{
    b.base<os::zarn::content::action::GetContentDetailAction>();
}

// The base takes the operation first and the name second. Both are strings, so swapping them would
// still compile.
GetTopicListAction::GetTopicListAction() : GetContentsAction(OPERATION, NAME) {}

GetTopicDetailAction::GetTopicDetailAction() : GetContentDetailAction(OPERATION, NAME) {}

void registerActionClasses()
{
    rt::registerClasses<GetTopicListAction, GetTopicDetailAction>();
}

} // namespace qiv::vesk::topic::action
