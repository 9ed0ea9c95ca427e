/*
 * Defines the runtime classes of the list model and the three client services, then registers them
 * along with the channel's views and row renderers. registerSelfmediaClasses is the entry point:
 * it has the actions registered first and then hands over its own list of types.
 */
#include "qiv/vesk/selfmedia/SelfmediaClasses.h"

#include "qiv/vesk/selfmedia/aciton/ActionClasses.h"
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"
#include "qiv/vesk/selfmedia/service/SocialGroupClientService.h"
#include "qiv/vesk/selfmedia/service/SocialInviteClientService.h"
#include "qiv/vesk/selfmedia/service/VeskChatClientService.h"
#include "qiv/vesk/selfmedia/view/ChatMessageView.h"
#include "qiv/vesk/selfmedia/view/MySocialGroupItemRenderer.h"
#include "qiv/vesk/selfmedia/view/PrivacyCircleHomeView.h"
#include "qiv/vesk/selfmedia/view/RelatedContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationRendererTitle.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "qiv/vesk/selfmedia/view/SocialChatMessageView.h"
#include "qiv/vesk/selfmedia/view/SocialGroupListItemRenderer.h"
#include "rt/core/Class.h"

namespace qiv::vesk::selfmedia {

namespace model {
// This is model::SelfmediaModel, based on InformationListModel. The SelfmediaModel directly in the
// selfmedia namespace is another type, derived from EventDispatcher.
RT_DEFINE_CLASS(SelfmediaModel, "qiv.vesk.selfmedia.model::SelfmediaModel", b)
{
    b.base<os::zarn::information::InformationListModel>();
}
} // namespace model

namespace service {
// Actions use this service in two ways: some make this type, others pass only its NAME to a plain
// Service.
RT_DEFINE_CLASS(VeskChatClientService, "qiv.vesk.selfmedia.service::VeskChatClientService", b)
{
    b.base<os::ui::rpc::Service>();
}

RT_DEFINE_CLASS(SocialGroupClientService, "qiv.vesk.selfmedia.service::SocialGroupClientService", b)
{
    b.base<os::ui::rpc::Service>();
}

RT_DEFINE_CLASS(SocialInviteClientService, "qiv.vesk.selfmedia.service::SocialInviteClientService", b)
{
    b.base<os::ui::rpc::Service>();
}
} // namespace service

void registerSelfmediaClasses()
{
    // Actions have their own list, so a new one is added there and not below.
    aciton::registerActionClasses();
    // A type left out of this list still compiles but is not registered by this call. The view::
    // prefix matters: SelfMediaHtmlView and SelfMediaSpecialView also exist directly in the
    // selfmedia namespace, and dropping the prefix would name those classes instead.
    rt::registerClasses<model::SelfmediaModel, service::VeskChatClientService, service::SocialGroupClientService,
                        service::SocialInviteClientService, view::SelfMediaView, view::SelfMediaHtmlView,
                        view::SelfMediaSpecialView, view::SelfMediaRelatedView, view::SelfMediaInformationItemRenderer,
                        view::SelfMediaInformationRendererTitle, view::SelfMediaInformationContent,
                        view::SensitiveListItemRenderer, view::SelfMediaSpecialItemRenderer,
                        view::SelfMediaRelatedRenderer, view::RelatedContent, view::ChatMessageView,
                        view::SocialChatMessageView, view::SocialGroupListItemRenderer, view::PrivacyCircleHomeView,
                        view::MySocialGroupItemRenderer>();
}

} // namespace qiv::vesk::selfmedia
