#pragma once

#include "os/mobile/application/MobileApplication.h"

namespace os::ui::rpc {
class IService;
}
namespace tk {
class Button;
class Group;
} // namespace tk
namespace qiv::vesk::components {
class ImageGallery;
}

namespace qiv::vesk {

// The app's main class: the mobile shell with the app's fixed settings, made
// in this order at construction: `version` "4.0.3" (the first forwarded
// setting, so it makes the shell's controller), the authored density 160,
// `name` "vesk", `profile` "mobile", `server` (DEFAULT_SERVER unless the
// persisted "server" setting names another at boot), and the launch cover
// as the one element of `coverContent`. No classification or domain: those
// come from the persisted settings or the boot reply.
//
// Launch cover. `group` fills the screen and starts hidden; `imagePager`
// fills it (one page per launch page), `btn` ("跳过") sits at its top right
// and starts hidden. At "initialize" the main class asks
// "homePageClientServiceRO" for "getHomePageList": a non-empty reply shows
// the cover, its "sp" entries become the pages in reply order and exactly one
// "home" entry shows the skip button at once. After each touch scroll of the
// pager ("scrollerIndexChanged") the button shows on the last page only. A
// tap on the pager hides the cover and, with a page selected, opens
// SelfMediaHtmlView into "application" with data {id: the page's
// contentId}; a tap on the button hides the cover. A fault leaves it hidden.
//
// Also at "initialize": push registration on iOS, and the application
// modules' controller set up (classification "user", domain "vesk", the
// version, version check and audit on). On every "applicationModelComplete"
// (start-up and each sign-in) the update check runs with the version.
//
// Lifetime: the runtime's one top-level application; it owns its cover and
// its service; its listeners are member listeners.
class Vesk : public os::mobile::application::MobileApplication {
    RT_OBJECT
public:
    static inline const QString VERSION = QStringLiteral("4.0.3");
    static constexpr double APPLICATION_DPI = 160;
    static inline const QString NAME = QStringLiteral("vesk");
    // The application server when no setting names one.
    static inline const QString DEFAULT_SERVER = QStringLiteral("http://localhost:2391/vesk");
    static inline const QString HOME_PAGE_SERVICE = QStringLiteral("homePageClientServiceRO");
    static inline const QString GET_HOME_PAGE_LIST = QStringLiteral("getHomePageList");
    static inline const QString SKIP_LABEL = QStringLiteral("跳过");
    // The app draws in the flat theme: its theme's style sheet.
    static inline const QString THEME_CSS = QStringLiteral("app:/theme/flat.css");
    static inline const QString SELF_MEDIA_HTML_VIEW = QStringLiteral("qiv.vesk.selfmedia.view.SelfMediaHtmlView");
    // The font families of the global style, tried in order.
    static const QStringList& fontFamilies();

    Vesk();
    ~Vesk() override;

    // The authored screen density the toolkit scales layouts from.
    double applicationDPI() const { return m_applicationDPI; }
    void setApplicationDPI(double dpi) { m_applicationDPI = dpi; }

    const std::shared_ptr<tk::Group>& group() const { return m_group; }
    const std::shared_ptr<components::ImageGallery>& imagePager() const { return m_imagePager; }
    const std::shared_ptr<tk::Button>& btn() const { return m_btn; }
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    // The launch pages the pager shows ("sp" entries, in reply order).
    const rt::ArrayPtr& homePages() const { return m_homePages; }

    // The app-wide video display (the home screen stores its own here).
    const rt::Value& videoPlayer() const { return m_videoPlayer; }
    void setVideoPlayer(const rt::Value& player) { m_videoPlayer = player; }
    // VeskApplicationController's signed-in person, or null.
    rt::Value userPerson() const;

    // The global style: no content background, the app's font families.
    static void applyGlobalStyle();

    void initializeHandler(const rt::EventPtr& event);
    void applicationModelCompleteHandler(const rt::EventPtr& event);
    void homePageListResultHandler(const rt::EventPtr& event);
    void scrollerIndexChangedHandler(const rt::EventPtr& event);
    void imagePagerClickHandler(const rt::EventPtr& event);
    void skipClickHandler(const rt::EventPtr& event);

private:
    void createCover();

    double m_applicationDPI = APPLICATION_DPI;
    std::shared_ptr<tk::Group> m_group;
    std::shared_ptr<components::ImageGallery> m_imagePager;
    std::shared_ptr<tk::Button> m_btn;
    std::shared_ptr<os::ui::rpc::IService> m_service;
    rt::ArrayPtr m_homePages;
    rt::Value m_videoPlayer;
};

using VeskPtr = std::shared_ptr<Vesk>;

} // namespace qiv::vesk
