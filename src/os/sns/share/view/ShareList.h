#pragma once

#include "os/sns/view/TileList.h"

namespace rt {
class ArrayCollection;
}

namespace os::sns::oauth::core {
class OauthController;
class OauthModel;
} // namespace os::sns::oauth::core

namespace os::sns::oauth::view {
class OauthHtmlView;
}

namespace os::sns::share::view {

// The share sheet's tile list: at creation complete it reads the targets of
// the application model (OauthList) and keeps, in document order, those
// marked share="true" as `shareList` and its data provider.
//
// A pick ("itemClick", after the sheet's own listener): an entry whose
// `oauthMethod` is not "native" opens its sign-in page (OauthHtmlView, the
// entry as context) into the application target and waits for its
// "authoriseSuccess"; a "native" entry whose name holds "wechat" registers
// the app (WechatOauthController::register_) and waits for its
// "registerSuccess"; any other entry does nothing. The first success shares
// `shareContent` with the target's share controller
// (ShareControllerFactory); later ones are not heard.
//
// Lifetime: the sheet holds it. A pick under way keeps the list alive (the
// runtime's keep-alive set) until its sign-in succeeds or fails, or its page
// leaves the stage; the list holds the page or the registrar until then.
class ShareList : public sns::view::TileList {
    RT_OBJECT
public:
    ShareList();
    ~ShareList() override;

    const std::shared_ptr<rt::ArrayCollection>& shareList() const { return m_shareList; }
    void setShareList(const std::shared_ptr<rt::ArrayCollection>& list);
    const rt::Value& shareContent() const { return m_shareContent; }
    void setShareContent(const rt::Value& content);

    // The page of the pick under way, null when none.
    const std::shared_ptr<oauth::view::OauthHtmlView>& page() const { return m_page; }

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void itemClickHandler(const rt::EventPtr& event);
    void successHandler(const rt::EventPtr& event);
    void pageRemovedHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    void endPick();

    std::shared_ptr<rt::ArrayCollection> m_shareList;
    rt::Value m_shareContent = rt::Value::null();
    std::shared_ptr<oauth::view::OauthHtmlView> m_page;
    std::shared_ptr<oauth::core::OauthController> m_registrar;
};

} // namespace os::sns::share::view
