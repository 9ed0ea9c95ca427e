#pragma once

#include "os/ui/mvc/view/View.h"

namespace os::ui::control::audio {
class UiVideoDisplay;
}
namespace os::ui::mvc::view {
class Frame;
}
namespace os::ui::navigation {
class Navigation;
}
namespace tk {
class Group;
class List;
class SlideViewTransition;
} // namespace tk

namespace qiv::vesk::home {

// The home screen: a tab list over a frame that shows the selected tab's
// screen, the app-wide video display, and a sign-in area.
//
// - Tabs are `navigations`: entries named "information", "topic",
//   "selfMedia" and "liveRoom" by default. At creation the list gets them
//   and the first one's view opens in the frame with the entry as context
//   and no transition; a tap on a tab (the list's "change") opens its view
//   with `slideLeft` towards a later tab and `slideRight` towards an
//   earlier one. Where a swipe can be made (the device has touch events) a
//   swipe to the right selects and opens the previous tab, one to the left
//   the next; at either end, and for any other swipe, nothing happens.
// - States: "loginState" (the state at construction, somebody signed in)
//   and "unloginState" (nobody: the sign-in area shows). Each "viewActivate"
//   sets the state from VeskApplicationController's `userPerson` and runs
//   autoLogin() on the next frame; so does every later change of that
//   person (a sign-in that ends after the activation, a sign-out), so the
//   sign-in area never shows for a signed-in user.
// - autoLogin() signs in as "user"/"qiv" with the remembered "username"
//   setting and the remembered password (LoginController::rememberedPassword:
//   the encrypted local store, where a legacy plain one moves), while nobody is
//   authenticated and the "autoLogin" setting is true; without either
//   credential it sends nothing.
// - Every "login" of the security manager without a fault makes
//   VeskApplicationController dispatch "userAutoLogin". A fault of the
//   screen's own automatic sign-in that says "Bad credentials" turns the
//   automatic sign-in off: "autoLogin" is stored false and the remembered
//   password is removed, so the next activation sends nothing (retrying a
//   refused password only locks accounts). Other faults change nothing.
// - A tap on the sign-in area calls VeskApplicationController's login with
//   this class.
//
// Lifetime: destruction policy "never" (the navigator keeps it while other
// screens cover it); it owns its parts and transitions; its listeners on the
// security manager are member listeners.
class NewHomeView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString LOGIN_STATE = QStringLiteral("loginState");
    static inline const QString UNLOGIN_STATE = QStringLiteral("unloginState");
    static inline const QString AUTO_LOGIN = QStringLiteral("autoLogin");
    static inline const QString USERNAME = QStringLiteral("username");
    static inline const QString PASSWORD = QStringLiteral("password");

    NewHomeView();
    ~NewHomeView() override;

    const std::shared_ptr<os::ui::mvc::view::Frame>& frame() const { return m_frame; }
    const std::shared_ptr<tk::List>& lstNavigation() const { return m_lstNavigation; }
    const std::vector<std::shared_ptr<os::ui::navigation::Navigation>>& navigations() const { return m_navigations; }
    void setNavigations(std::vector<std::shared_ptr<os::ui::navigation::Navigation>> navigations);
    const std::shared_ptr<tk::SlideViewTransition>& slideLeft() const { return m_slideLeft; }
    const std::shared_ptr<tk::SlideViewTransition>& slideRight() const { return m_slideRight; }
    const std::shared_ptr<os::ui::control::audio::UiVideoDisplay>& videoDisplay() const { return m_videoDisplay; }
    const std::shared_ptr<tk::Group>& loginGroup() const { return m_loginGroup; }

    void autoLogin();

    void creationCompleteHandler(const rt::EventPtr& event);
    void viewActivateHandler(const rt::EventPtr& event);
    void userPersonChangeHandler(const rt::EventPtr& event);
    void showSignInState();
    void navigationChangeHandler(const rt::EventPtr& event);
    void swipeHandler(const rt::EventPtr& event);
    void loginHandler(const rt::EventPtr& event);
    void loginGroupClickHandler(const rt::EventPtr& event);

private:
    // The default tabs.
    static std::vector<std::shared_ptr<os::ui::navigation::Navigation>> defaultNavigations();
    void openTab(int index, const rt::Value& transition);
    void select(int index, const rt::Value& transition);

    std::shared_ptr<os::ui::mvc::view::Frame> m_frame;
    std::shared_ptr<tk::List> m_lstNavigation;
    std::vector<std::shared_ptr<os::ui::navigation::Navigation>> m_navigations;
    std::shared_ptr<tk::SlideViewTransition> m_slideLeft;
    std::shared_ptr<tk::SlideViewTransition> m_slideRight;
    std::shared_ptr<os::ui::control::audio::UiVideoDisplay> m_videoDisplay;
    std::shared_ptr<tk::Group> m_loginGroup;
    // Set while the screen's own sign-in is out, until its "login" arrives.
    bool m_autoLoginSent = false;
};

} // namespace qiv::vesk::home
