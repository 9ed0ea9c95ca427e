#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class Label;
}

namespace os::mobile::media {
class WebView;
}

namespace os::sns::oauth::core {
class OauthController;
}

namespace os::sns::oauth::view {

// The sign-in page of a share target, its context the target entry. Its
// classifier is "http": its content is the mobile web view on the view's
// `uri`, made by loadPage (the page's first element); its title area holds
// the label `labelDisplay` and the back button `btn`, which closes the view.
//
// At every activation: a "web" entry named "sinaWeibo" gets a new
// SinaOauthController (`oauthorController`), which the view hears for
// "authoriseSuccess" and starts with authorize(); any other entry closes the
// view at once. The controller's "authoriseSuccess" (it has closed the view
// already) is dispatched again from the view, once.
//
// Lifetime: the target it is opened into holds it while open (and whoever
// waits for its sign-in, the share list's pick, beyond that); it owns its
// sign-in controller, which sees it weakly.
class OauthHtmlView : public ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString HTTP = QStringLiteral("http");
    static inline const QString SINA_WEIBO = QStringLiteral("sinaWeibo");
    static inline const QString WEB = QStringLiteral("web");
    static constexpr char16_t BACK_GLYPH = 0xF053;

    OauthHtmlView();
    ~OauthHtmlView() override;

    const std::shared_ptr<core::OauthController>& oauthorController() const { return m_oauthorController; }
    const std::shared_ptr<ui::control::LinkButton>& btn() const { return m_btn; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

    void closeView();
    // Sets `uri` and shows that address in the page's web view, made on the first call.
    void loadPage(const QString& address);
    const std::shared_ptr<mobile::media::WebView>& webView() const { return m_webView; }

private:
    void activateHandler(const rt::EventPtr& event);
    void authoriseSuccessHandler(const rt::EventPtr& event);
    void backClickHandler(const rt::EventPtr& event);

    std::shared_ptr<core::OauthController> m_oauthorController;
    std::shared_ptr<ui::control::LinkButton> m_btn;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<mobile::media::WebView> m_webView;
};

} // namespace os::sns::oauth::view
