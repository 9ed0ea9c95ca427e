/*
 * Carries a share from the tapped target to the post: it signs in or registers the target, then
 * gives the stored record to the controller made for it. m_page and m_registrar are the state of a
 * pick; at most one is set, and while either is, further picks are ignored. Success, fault and
 * removal of the page all lead to endPick(), which unhooks the listeners and gives back the
 * keep-alive taken when the pick began.
 */
#include "os/sns/share/view/ShareList.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/sns/oauth/controller/WechatOauthController.h"
#include "os/sns/oauth/core/OauthModel.h"
#include "os/sns/oauth/model/OauthList.h"
#include "os/sns/oauth/view/OauthHtmlView.h"
#include "os/sns/share/core/IShareController.h"
#include "os/sns/share/core/ShareControllerFactory.h"
#include "os/sns/share/view/ShareListItemRenderer.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/KeepAlive.h"
#include "rt/events/DataEvent.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/loop/Loop.h"
#include "tk/events/ComponentEvent.h"

namespace os::sns::share::view {

using oauth::core::OauthController;
using oauth::core::OauthModel;

RT_DEFINE_CLASS(ShareList, "os.sns.share.view::ShareList", b)
{
    b.base<sns::view::TileList>()
        .property("shareList", &ShareList::shareList, &ShareList::setShareList)
        .property("shareContent", &ShareList::shareContent, &ShareList::setShareContent);
}

ShareList::ShareList()
{
    setPercentWidth(100);
    setHorizontalGap(0);
    setItemRenderer(ShareListItemRenderer::staticClass().value());
    setStyle(QStringLiteral("borderVisible"), false);
    setStyle(QStringLiteral("contentBackgroundAlpha"), 0.0);
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &ShareList::creationCompleteHandler));
}

ShareList::~ShareList() = default;

void ShareList::setShareList(const std::shared_ptr<rt::ArrayCollection>& list)
{
    rt::PropertyNotifier::propertyChange(*this, m_shareList, list, QStringLiteral("shareList"));
}

void ShareList::setShareContent(const rt::Value& content)
{
    rt::PropertyNotifier::propertyChange(*this, m_shareContent, content, QStringLiteral("shareContent"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void ShareList::creationCompleteHandler(const rt::EventPtr&)
{
    const auto targets = rt::ArrayCollection::create();
    const auto all = oauth::model::OauthList::getOauthList();
    // An item that is not an OauthModel casts to null and is left out, as is one without the share
    // mark. With marks true, false, true the first and third entries stay, in that order.
    for (int i = 0; i < all->length(); ++i)
        if (const auto entry = all->getItemAt(i).as<OauthModel>(); entry && entry->share())
            targets->addItem(all->getItemAt(i));
    setShareList(targets);
    setDataProvider(targets);
    // Added only now, after the sheet put its own listener on the list, so the sheet has already
    // closed itself when a sign-in starts here.
    addEventListener(ITEM_CLICK, rt::Listener(this, &ShareList::itemClickHandler));
}

void ShareList::itemClickHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<rt::DataEvent>(event);
    const rt::Value picked = action ? action->data() : rt::Value();
    const auto entry = picked.as<OauthModel>();
    // One pick at a time: the sheet closes at the first.
    if (!entry || m_page || m_registrar)
        return;
    // The method is tested before the name. A "wechat-session" entry with method "native" goes on
    // to the registrar, a "sinaWeibo" entry with "native" ends without any action, and either one
    // with another method opens the page.
    if (entry->oauthMethod() != QLatin1String("native")) {
        m_page = rt::make<oauth::view::OauthHtmlView>();
        m_page->setContext(picked);
        m_page->addEventListener(OauthController::AUTHORIZE_SUCCESS, rt::Listener(this, &ShareList::successHandler));
        m_page->addEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE,
                                 rt::Listener(this, &ShareList::pageRemovedHandler));
        // Taken before open(), because closing the sheet may drop the last other reference to the
        // list. endPick() gives it back, so each pick must reach it.
        rt::KeepAlive::keep(shared_from_this());
        // A nullish result means no page was opened, so no event would come to end the pick;
        // without this call m_page would stay set and block later picks.
        if (ui::Surface::viewManager()->open(rt::toValue(m_page), ui::Surface::applicationTarget()).isNullish())
            endPick();
        return;
    }
    if (!entry->name().contains(QLatin1String("wechat")))
        return;
    m_registrar = rt::make<oauth::controller::WechatOauthController>(rt::Value::null(), picked);
    m_registrar->addEventListener(OauthController::REGISTER_SUCCESS, rt::Listener(this, &ShareList::successHandler));
    m_registrar->addEventListener(OauthController::REGISTER_FAULT, rt::Listener(this, &ShareList::faultHandler));
    // Both listeners and the keep-alive are in place before register_() starts, so an answer given
    // during that call is handled too.
    rt::KeepAlive::keep(shared_from_this());
    m_registrar->register_();
}

void ShareList::successHandler(const rt::EventPtr& event)
{
    // endPick() may release the last reference to the list, yet m_shareContent is read after it;
    // this local reference keeps the object valid until the handler returns.
    const auto self = shared_from_this();
    const auto data = std::dynamic_pointer_cast<rt::DataEvent>(event);
    const auto entry = data ? data->data().as<oauth::core::IOauthModel>() : nullptr;
    // The pick ends before the share starts, so the list can take a new pick while the controller
    // is still posting. An event without an entry yields a null controller, and nothing is shared.
    endPick();
    if (const auto controller = core::ShareControllerFactory::getInstance()->create(entry))
        controller->share(m_shareContent);
}

void ShareList::faultHandler(const rt::EventPtr&)
{
    const auto self = shared_from_this();
    endPick();
}

void ShareList::pageRemovedHandler(const rt::EventPtr&)
{
    // The page leaves the stage when its sign-in closes it, before it passes
    // the success on: the pick ends a turn later, unless that success ends it first.
    const std::weak_ptr<rt::Object> self = weak_from_this();
    // The delayed call holds only a weak reference, so it does not prolong the list's life and
    // does nothing if the list is gone by then.
    rt::Loop::callLater([self] {
        if (const auto list = std::static_pointer_cast<ShareList>(self.lock()))
            list->endPick();
    });
}

void ShareList::endPick()
{
    if (m_page) {
        m_page->removeEventListener(OauthController::AUTHORIZE_SUCCESS, rt::Listener(this, &ShareList::successHandler));
        m_page->removeEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE,
                                    rt::Listener(this, &ShareList::pageRemovedHandler));
    }
    if (m_registrar) {
        m_registrar->removeEventListener(OauthController::REGISTER_SUCCESS,
                                         rt::Listener(this, &ShareList::successHandler));
        m_registrar->removeEventListener(OauthController::REGISTER_FAULT, rt::Listener(this, &ShareList::faultHandler));
    }
    // A second call for the same pick stops here, for instance the delayed one after a success, so
    // the keep-alive is released once for the one time it was taken.
    if (!m_page && !m_registrar)
        return;
    m_page.reset();
    m_registrar.reset();
    // Comes last, since the release may destroy the list and no member may be touched afterwards.
    rt::KeepAlive::release(this);
}

} // namespace os::sns::share::view
