/*
 * Defines the information package's runtime classes together with the few method bodies they need,
 * and registers them along with the package's actions. The list model adds nothing to its base,
 * the description adds a bindable `url`, and the detail controller differs only in the action it
 * is built with.
 */
#include "os/zarn/information/InformationClasses.h"

#include "os/zarn/information/InformationDescriptionVO.h"
#include "os/zarn/information/InformationListModel.h"
#include "os/zarn/information/SelfMediaDetailController.h"
#include "os/zarn/information/action/ActionClasses.h"
#include "os/zarn/information/action/GetChatInfoAction.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::information {

RT_DEFINE_CLASS(InformationDescriptionVO, "os.zarn.information::InformationDescriptionVO", b)
{
    b.base<content::ContentDescription>().property("url", &InformationDescriptionVO::url,
                                                   &InformationDescriptionVO::setUrl);
}

RT_DEFINE_CLASS(InformationListModel, "os.zarn.information::InformationListModel", b)
{
    b.base<content::ContentListModel>();
}

RT_DEFINE_CLASS(SelfMediaDetailController, "os.zarn.information::SelfMediaDetailController", b)
{
    b.base<content::ContentDetailController>();
}

// Strict equality decides whether the new value counts as a change.
void InformationDescriptionVO::setUrl(const rt::Value& url)
{
    rt::PropertyNotifier::propertyChange(*this, m_url, url, QStringLiteral("url"),
                                         rt::PropertyNotifier::Equality::Strict);
}

SelfMediaDetailController::SelfMediaDetailController(const rt::Value& view) : ContentDetailController(view)
{
    // Replaces the detail action of the base, which is already constructed at this point.
    setGetContentDetailAction(rt::make<action::GetChatInfoAction>());
}

// Also registers the nested action package, so a caller needs only this one call.
void registerInformationClasses()
{
    rt::registerClasses<InformationDescriptionVO, InformationListModel, SelfMediaDetailController>();
    action::registerActionClasses();
}

} // namespace os::zarn::information
