/*
 * Registers the topic package's classes and ties the topic model and detail controller to their
 * standard content bases. The one piece of behaviour here is the controller's constructor, which
 * plugs in the action that fetches a topic.
 */
#include "qiv/vesk/topic/TopicClasses.h"

#include "qiv/vesk/topic/TopicDetailController.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/topic/TopicItemRenderer.h"
#include "qiv/vesk/topic/TopicModel.h"
#include "qiv/vesk/topic/TopicRenderer.h"
#include "qiv/vesk/topic/TopicRendererStick.h"
#include "qiv/vesk/topic/TopicView.h"
#include "qiv/vesk/topic/action/ActionClasses.h"
#include "qiv/vesk/topic/action/GetTopicDetailAction.h"
#include "rt/core/Class.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicModel, "qiv.vesk.topic::TopicModel", b)
{
    b.base<os::zarn::content::ContentListModel>();
}

RT_DEFINE_CLASS(TopicDetailController, "qiv.vesk.topic::TopicDetailController", b)
{
    b.base<os::zarn::content::ContentDetailController>();
}

TopicDetailController::TopicDetailController(const rt::Value& view) : ContentDetailController(view)
{
    // Set during construction, so the inherited loading code has the topic action before a caller
    // can start a load.
    setGetContentDetailAction(rt::make<action::GetTopicDetailAction>());
}

void registerTopicClasses()
{
    // The actions go first, ahead of the controller that creates one of them.
    action::registerActionClasses();
    rt::registerClasses<TopicModel, TopicDetailView, TopicDetailController, TopicRenderer, TopicRendererStick,
                        TopicItemRenderer, TopicView>();
}

} // namespace qiv::vesk::topic
