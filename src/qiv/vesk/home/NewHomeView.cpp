/*
 * Builds the home screen and runs its tabs and its automatic sign-in. The constructor lays out the
 * parts and adds most listeners; the tab list is filled and the first view opened only when
 * creation completes. Taps and swipes both end in openTab(), which opens the entry's view in the
 * frame. An activation sets the sign-in strip's state at once and defers autoLogin(), whose answer
 * comes back through loginHandler(). The flag m_autoLoginSent tells that handler that the screen
 * itself had sent a sign-in.
 */
#include "qiv/vesk/home/NewHomeView.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Ui.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/security/LoginController.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/log/Log.h"
#include "rt/remoting/Fault.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "rt/system/Capabilities.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/primitives/Rect.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"
#include "tk/transitions/SlideViewTransition.h"

namespace qiv::vesk::home {

RT_DEFINE_CLASS(NewHomeView, "qiv.vesk.home::NewHomeView", b)
{
    b.base<os::ui::mvc::view::View>().method("autoLogin", &NewHomeView::autoLogin);
}

namespace {

using os::ui::navigation::Navigation;
using os::ui::security::SecurityManager;

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("qiv.vesk.home.NewHomeView"));
    return l;
}

// The view is given as a class name in text, so a tab can be listed before its screen's class
// exists. The name identifies the entry; the label is what the list shows.
std::shared_ptr<Navigation> tab(const QString& name, const QString& label, const QString& view)
{
    auto entry = rt::make<Navigation>(rt::Value(view));
    entry->setName(name);
    entry->setLabel(label);
    return entry;
}

// Joins a remote fault's string and detail with a space, so loginHandler() finds its marker text
// in either part. Any other fault value is searched in its plain text form.
QString faultText(const rt::Value& fault)
{
    if (const auto remote = fault.as<rt::remoting::Fault>())
        return remote->faultString() + u' ' + remote->faultDetail();
    return fault.toString();
}

// Turns an unset setting into an empty string, so that autoLogin() can rely on isEmpty() alone to
// detect a missing user name.
QString storedText(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

NewHomeView::NewHomeView()
    : m_frame(rt::make<os::ui::mvc::view::Frame>()),
      m_lstNavigation(rt::make<tk::List>()),
      m_navigations(defaultNavigations()),
      m_slideLeft(rt::make<tk::SlideViewTransition>()),
      m_slideRight(rt::make<tk::SlideViewTransition>()),
      m_videoDisplay(rt::make<os::ui::control::audio::UiVideoDisplay>()),
      m_loginGroup(rt::make<tk::Group>())
{
    setDestructionPolicy(QStringLiteral("never"));
    setActionBarMode(NONE);
    setPercentWidth(100);
    setPercentHeight(100);
    m_slideLeft->setDirection(tk::SlideViewTransition::LEFT);
    m_slideRight->setDirection(tk::SlideViewTransition::RIGHT);

    auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(0);
    setLayout(layout);

    m_lstNavigation->setId(QStringLiteral("lstNavigation"));
    m_lstNavigation->setPercentWidth(100);
    m_lstNavigation->setHeight(44);
    m_lstNavigation->setLabelField(QStringLiteral("label"));
    // One tab stays selected at all times, so the list agrees with the frame, which keeps showing
    // a view.
    m_lstNavigation->setRequireSelection(true);
    auto tabs = rt::make<tk::HorizontalLayout>();
    tabs->setGap(0);
    tabs->setVariableColumnWidth(false);
    // The five columns side by side on a phone's width; more scroll.
    tabs->setColumnWidth(72);
    m_lstNavigation->setLayout(tabs);
    m_lstNavigation->setStyle(QStringLiteral("horizontalScrollPolicy"), rt::Value(QStringLiteral("auto")));
    m_lstNavigation->setStyle(QStringLiteral("verticalScrollPolicy"), rt::Value(QStringLiteral("off")));
    m_lstNavigation->addEventListener(tk::IndexChangeEvent::CHANGE,
                                      rt::Listener(this, &NewHomeView::navigationChangeHandler));

    m_frame->setId(QStringLiteral("frame"));
    m_frame->setPercentWidth(100);
    m_frame->setPercentHeight(100);
    m_frame->setActionBarMode(NONE);

    m_videoDisplay->setId(QStringLiteral("videoDisplay"));
    m_videoDisplay->setWidth(0);
    m_videoDisplay->setHeight(0);
    // The display is a child of the screen but takes no room: its size is 0 by 0 and the vertical
    // layout skips it.
    m_videoDisplay->setIncludeInLayout(false);

    // The sign-in area: a strip with the logo and the invitation, shown only
    // while nobody is signed in.
    m_loginGroup->setId(QStringLiteral("loginGroup"));
    m_loginGroup->setPercentWidth(100);
    m_loginGroup->setHeight(48);
    auto strip = rt::make<tk::Rect>();
    strip->setPercentWidth(100);
    strip->setPercentHeight(100);
    strip->setFill(rt::make<tk::SolidColor>(0xD8352A));
    // The strip goes in first so that it lies behind the logo and the text added after it.
    m_loginGroup->addElement(strip);
    auto logo = rt::make<tk::Rect>();
    logo->setId(QStringLiteral("loginLogo"));
    logo->setX(12);
    // 8 above, 32 of logo and 8 below make up the strip's height of 48; the corner radius of 16,
    // half the logo's side, makes the square a circle.
    logo->setY(8);
    logo->setWidth(32);
    logo->setHeight(32);
    logo->setRadiusX(16);
    logo->setRadiusY(16);
    logo->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    m_loginGroup->addElement(logo);
    auto invitation = rt::make<tk::Label>();
    invitation->setText(QStringLiteral("登录 Vesk+，收听、评论与互动"));
    invitation->setStyle(QStringLiteral("color"), 0xFFFFFF);
    invitation->setStyle(QStringLiteral("fontSize"), 15);
    invitation->setX(56);
    invitation->setVerticalCenter(rt::Value(0));
    m_loginGroup->addElement(invitation);
    m_loginGroup->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &NewHomeView::loginGroupClickHandler));

    // The vertical layout stacks the children in this order: sign-in strip, tabs, then the frame,
    // which takes the height that is left. When the strip leaves the layout, the other two move up
    // by its 48.
    addElement(m_loginGroup);
    addElement(m_lstNavigation);
    addElement(m_frame);
    addElement(m_videoDisplay);

    // Only the signed-in state carries overrides. The signed-out state has none, so entering it
    // brings back the group's own values, visible and in the layout. Both properties are needed:
    // hiding alone would leave a gap of 48 above the tabs.
    setStates({rt::make<tk::State>(LOGIN_STATE,
                                   std::vector<tk::IOverridePtr>{
                                       rt::make<tk::SetProperty>(tk::OverrideTarget(m_loginGroup),
                                                                 QStringLiteral("visible"), rt::Value(false)),
                                       rt::make<tk::SetProperty>(tk::OverrideTarget(m_loginGroup),
                                                                 QStringLiteral("includeInLayout"), rt::Value(false))}),
               rt::make<tk::State>(UNLOGIN_STATE)});
    // Starts with the strip hidden, so a user who is already signed in does not see the invitation
    // before the first activation sets the real state.
    setCurrentState(LOGIN_STATE, false);

    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &NewHomeView::creationCompleteHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &NewHomeView::viewActivateHandler));
    controller::VeskApplicationController::getInstance()->addEventListener(
        controller::VeskApplicationController::USER_PERSON_CHANGE,
        rt::Listener(this, &NewHomeView::userPersonChangeHandler));
}

NewHomeView::~NewHomeView() = default;

// The order here is the tab order: the first entry opens at creation, and the positions decide
// which way a change slides.
std::vector<std::shared_ptr<Navigation>> NewHomeView::defaultNavigations()
{
    // The columns' screens come with their features; until a class is
    // registered its tab opens nothing (the view manager logs the name).
    return {tab(QStringLiteral("information"), QStringLiteral("Brevant"),
                QStringLiteral("qiv.vesk.rivudezo.RivudezoInformationView")),
            tab(QStringLiteral("topic"), QStringLiteral("热话题"), QStringLiteral("qiv.vesk.topic.TopicView")),
            tab(QStringLiteral("scene"), QStringLiteral("闻现场"), QStringLiteral("qiv.vesk.scene.SceneMediaView")),
            tab(QStringLiteral("selfMedia"), QStringLiteral("zuv"),
                QStringLiteral("qiv.vesk.selfmedia.view.SelfMediaView")),
            tab(QStringLiteral("liveRoom"), QStringLiteral("直播"), QStringLiteral("qiv.vesk.live.LiveView"))};
}

// Call this before creation completes. The list is filled from the vector only in
// creationCompleteHandler(), while openTab() reads the vector each time, so a later call changes
// what the tabs open but not what the list shows.
void NewHomeView::setNavigations(std::vector<std::shared_ptr<Navigation>> navigations)
{
    m_navigations = std::move(navigations);
}

void NewHomeView::creationCompleteHandler(const rt::EventPtr&)
{
    SecurityManager::getInstance()->addEventListener(SecurityManager::LOGIN,
                                                     rt::Listener(this, &NewHomeView::loginHandler));
    // A failure in the audio or video setup is logged and goes no further, so the tabs below are
    // still filled and opened.
    try {
        const auto audio = os::ui::control::audio::AudioManager::getInstance();
        audio->setMediaType(QStringLiteral("audio"));
        audio->setStreamType(QStringLiteral("live"));
        // The display is handed to the application by property name, which needs an rt::Object; an
        // application that is none, or is not there, is skipped.
        if (const auto application = std::dynamic_pointer_cast<rt::Object>(os::ui::Ui::application()))
            application->writeProperty(QStringLiteral("videoPlayer"), rt::Value(m_videoDisplay));
    } catch (const std::exception& error) {
        logger().warn(QStringLiteral("the video display is not set up: {0}"), QString::fromUtf8(error.what()));
    }
    // The stage recognises swipes from pointer input at all times: touch
    // support decides only whether this screen listens.
    if (rt::Capabilities::supportsTouchEvents())
        addEventListener(tk::TransformGestureEvent::GESTURE_SWIPE, rt::Listener(this, &NewHomeView::swipeHandler));

    rt::ValueList entries;
    for (const auto& entry : m_navigations)
        entries.push_back(rt::Value(entry));
    m_lstNavigation->setDataProvider(rt::ArrayList::create(rt::Array::create(std::move(entries))));
    // Without tabs there is nothing to select, and the frame stays empty.
    if (m_navigations.empty())
        return;
    // The view is opened explicitly, with a null transition, because the first screen replaces
    // nothing that could slide away.
    m_lstNavigation->setSelectedIndex(0);
    openTab(0, rt::Value::null());
}

// An index outside the tabs, such as the -1 of an empty selection, is ignored and the frame keeps
// its view. The entry itself travels along as the context of the view it opens.
void NewHomeView::openTab(int index, const rt::Value& transition)
{
    if (index < 0 || index >= static_cast<int>(m_navigations.size()))
        return;
    const auto& entry = m_navigations[static_cast<std::size_t>(index)];
    os::ui::Ui::viewManager()->open(entry->view(), rt::Value(m_frame), rt::Value::null(), rt::Value(entry), transition);
}

// Moves the list's selection along with the frame; a swipe would otherwise leave the old tab
// marked, and the next swipe would count from there.
void NewHomeView::select(int index, const rt::Value& transition)
{
    m_lstNavigation->setSelectedIndex(index);
    openTab(index, transition);
}

// The list has already moved its selection, so the old position comes from the event. From tab 1
// to tab 3 the views slide left, from 3 to 0 right. An event of another type gives -1 as the old
// index, so a selected tab counts as a later one.
void NewHomeView::navigationChangeHandler(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<tk::IndexChangeEvent>(event);
    const int index = m_lstNavigation->selectedIndex();
    const int old = change ? change->oldIndex : -1;
    openTab(index, rt::Value(index > old ? m_slideLeft : m_slideRight));
}

// With five tabs, a swipe with offsetX -1 on index 3 selects 4; on index 4 the test 4 + 1 < 5
// fails and nothing moves. A vertical swipe has offsetX 0 and matches neither branch.
void NewHomeView::swipeHandler(const rt::EventPtr& event)
{
    const auto swipe = std::dynamic_pointer_cast<tk::TransformGestureEvent>(event);
    if (!swipe)
        return;
    const int index = m_lstNavigation->selectedIndex();
    if (swipe->offsetX == 1 && index > 0)
        select(index - 1, rt::Value(m_slideRight));
    else if (swipe->offsetX == -1 && index + 1 < static_cast<int>(m_navigations.size()))
        select(index + 1, rt::Value(m_slideLeft));
}

// The state follows the controller's person, not the security manager's authenticated(), so it can
// be called at any time and gives the same result when repeated.
void NewHomeView::showSignInState()
{
    const bool signedIn = !controller::VeskApplicationController::getInstance()->userPerson().isNullish();
    setCurrentState(signedIn ? LOGIN_STATE : UNLOGIN_STATE);
}

void NewHomeView::userPersonChangeHandler(const rt::EventPtr&)
{
    // A sign-in that completes after the activation (the automatic one at
    // start) would otherwise leave the sign-in area inviting a signed-in user.
    showSignInState();
}

void NewHomeView::viewActivateHandler(const rt::EventPtr&)
{
    showSignInState();
    // The weak reference keeps the deferred call from prolonging the screen's life; if the screen
    // is gone by then, nothing is sent.
    callLater([self = rt::WeakRef<NewHomeView>(this)] {
        if (const auto view = self.lock())
            view->autoLogin();
    });
}

void NewHomeView::autoLogin()
{
    const auto security = SecurityManager::getInstance();
    if (security->authenticated())
        return;
    const auto settings = os::kernel::Kernel::persistenceManager();
    // The settings must load before a property is read; without a store, or when loading fails, no
    // sign-in is tried.
    if (!settings || !settings->load())
        return;
    if (!settings->getProperty(AUTO_LOGIN).toBoolean())
        return;
    const QString username = storedText(settings->getProperty(USERNAME));
    const QString password = os::ui::security::LoginController::rememberedPassword().value_or(QString());
    if (username.isEmpty() || password.isEmpty())
        return;
    // Set before the call, so that an answer arriving during login() already finds the flag.
    m_autoLoginSent = true;
    security->login(QStringLiteral("user"), QStringLiteral("qiv"), username, password,
                    rt::Value(os::ui::security::LoginController::currentApplicationXML()));
}

void NewHomeView::loginHandler(const rt::EventPtr& event)
{
    // Reads and clears the flag in one step, ahead of the early returns, so that a success uses it
    // up as well as a fault.
    const bool own = std::exchange(m_autoLoginSent, false);
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    const auto operation = answer ? answer->operation() : nullptr;
    // An event without an operation leaves the fault unset and takes the same path as a success.
    const rt::Value fault = operation ? operation->fault() : rt::Value();
    if (fault.isNullish()) {
        controller::VeskApplicationController::getInstance()->dispatchEvent(
            rt::make<rt::Event>(controller::VeskApplicationController::USER_AUTO_LOGIN));
        return;
    }
    if (!own || !faultText(fault).contains(os::ui::security::SecurityService::BAD_CREDENTIALS))
        return;
    logger().info(QStringLiteral("the remembered password was refused: automatic sign-in is off"));
    // autoLogin() stops at a false setting and also at a missing password. The password is
    // therefore removed outside this block, which ends the retries even when there is no settings
    // store. The user name stays.
    if (const auto settings = os::kernel::Kernel::persistenceManager()) {
        settings->setProperty(AUTO_LOGIN, rt::Value(false));
        settings->save();
    }
    rt::EncryptedLocalStore::removeItem(PASSWORD);
}

// Does not touch the state itself: the strip goes away once the controller reports a person.
void NewHomeView::loginGroupClickHandler(const rt::EventPtr&)
{
    controller::VeskApplicationController::getInstance()->login(staticClass().value());
}

} // namespace qiv::vesk::home
