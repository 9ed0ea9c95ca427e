/*
 * Turns the `oauth` elements of the running application's XML into fresh model entries. The lookup
 * is a chain in which a missing link yields null for the next, so one check at its end covers them
 * all.
 */
#include "os/sns/oauth/model/OauthList.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/ui/Surface.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

namespace os::sns::oauth::model {

RT_DEFINE_CLASS(OauthList, "os.sns.oauth.model::OauthList", b)
{
    b.base<ui::mvc::model::Model>();
}

OauthList::OauthList() = default;

OauthList::~OauthList() = default;

std::shared_ptr<rt::ArrayCollection> OauthList::getOauthList()
{
    auto list = rt::ArrayCollection::create();
    const auto app = ui::Surface::applicationController();
    const auto metamodel = app ? app->applicationMetamodel() : nullptr;
    const auto xmlAware = std::dynamic_pointer_cast<kernel::data::IXmlAware>(metamodel);
    const rt::XmlPtr xml = xmlAware ? xmlAware->getXML() : nullptr;
    const rt::XmlPtr oauthes = xml ? xml->firstChild(QStringLiteral("oauthes")) : nullptr;
    if (!oauthes)
        return list;
    const rt::XmlListPtr elements = oauthes->elements(QStringLiteral("oauth"));
    for (const rt::XmlPtr& element : *elements) {
        auto entry = rt::make<core::OauthModel>();
        // setXML reads no token, uid or options, so new entries start signed out; a token set on
        // an entry of an earlier list does not show up here.
        entry->setXML(element);
        list->addItem(rt::toValue(entry));
    }
    return list;
}

} // namespace os::sns::oauth::model
