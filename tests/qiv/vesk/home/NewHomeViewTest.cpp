// The home screen: its creation, tabs and swipes, the state and automatic
// sign-in at each activation, the "login" outcomes, and HomeModel's lookup
// of a tab by information type.

#include "qiv/vesk/home/NewHomeView.h"

#include "../VeskAppTestSupport.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Ui.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/security/SecurityManager.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/home/HomeModel.h"
#include "rt/collections/ArrayList.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/lists/List.h"

namespace {

using os::ui::navigation::Navigation;
using os::ui::security::SecurityManager;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::home::HomeModel;
using qiv::vesk::home::NewHomeView;

// Four tabs whose views can be made here, told apart by their class.
const QStringList TAB_VIEWS{"os.ui.mvc.view.View", "os.ui.mvc.view.Page", "qiv.vesk.selfmedia.view.SelfMediaHtmlView",
                            "qiv.vesk.selfmedia.view.SelfMediaSpecialView"};

// Longer than a slide between tabs.
constexpr std::int64_t SLIDE_MS = 1000;

// Tests call open() once and then act through swipe(), tapTab() or activate(). The logins counter
// goes up with each LOGIN event, refused sign-ins included, while heard records just the app
// controller's USER_AUTO_LOGIN, which follows a success. Comparing the two tells a refusal from a
// sign-in.
struct NewHomeViewTest : veskest::VeskAppTest {
    std::shared_ptr<NewHomeView> home;
    QStringList heard;
    int logins = 0;

    void SetUp() override
    {
        VeskAppTest::SetUp();
        // Checked in a moment of real time, while the test clock runs the frames.
        server.users().setIterations(1000);
        // The key is made of the parts passed to login(): "user", "qiv" and "demo". A sign-in with
        // other parts or another password is refused.
        server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
        server.persons().setPerson(QStringLiteral("demo"), devserver::PersonDestination::createPerson(
                                                               rt::Value(9), QStringLiteral("demo"), rt::Value(1)));
    }

    // The app with its model, then the home screen opened into the root navigator.
    void open(bool touch = true)
    {
        // The platform is set before the app starts, so that the home screen finds the touch
        // setting when it is created.
        auto platform = kerneltest::platform("android");
        platform.supportsTouchEvents = touch;
        runOn(platform);
        start();
        deliverModel();
        frame();
        // Both listeners are added before the home screen exists, so no sign-in it sends can be
        // missed by the counts.
        SecurityManager::getInstance()->addEventListener(
            SecurityManager::LOGIN, rt::Listener::function([this](const rt::EventPtr&) { ++logins; }));
        VeskApplicationController::getInstance()->addEventListener(
            VeskApplicationController::USER_AUTO_LOGIN,
            rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
        home = rt::make<NewHomeView>();
        std::vector<std::shared_ptr<Navigation>> tabs;
        for (const QString& view : TAB_VIEWS)
            tabs.push_back(rt::make<Navigation>(rt::Value(view)));
        // The tabs are set before the view is opened, because its creation selects the first of
        // them and shows that tab's view.
        home->setNavigations(tabs);
        os::ui::Ui::viewManager()->open(rt::Value(home), rt::Value(QStringLiteral("application")));
        frame();
        frame();
    }
    // The class of the view the frame shows.
    QString shown() const
    {
        // Turns a class name such as os.ui.mvc.view::View into os.ui.mvc.view.View, the form used
        // in TAB_VIEWS. An empty string means that no view is active.
        const auto view = home->frame()->viewNavigator()->activeView();
        return view ? QString(view->getClass().qualifiedName()).replace(QStringLiteral("::"), QStringLiteral("."))
                    : QString();
    }
    // A positive offsetX is a swipe to the right, which leads to the previous tab; a negative one
    // leads to the next. The clock then runs past the slide, so that the next move does not begin
    // during it.
    void swipe(double offsetX, double offsetY = 0)
    {
        home->dispatchEvent(rt::makeEvent<tk::TransformGestureEvent>(tk::TransformGestureEvent::GESTURE_SWIPE, true,
                                                                     false, 10, 10, offsetX, offsetY));
        clock.advance(SLIDE_MS);
    }
    void tapTab(int index)
    {
        // The old index is read before the selection changes, because the event has to carry both.
        // The event is sent by hand, as a user's tap would send it, even when the tab is already
        // selected.
        const int old = home->lstNavigation()->selectedIndex();
        home->lstNavigation()->setSelectedIndex(index);
        home->lstNavigation()->dispatchEvent(
            rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE, false, false, old, index));
        clock.advance(SLIDE_MS);
    }
    // Fills the two places the home screen reads at activation: the persistence manager for the
    // flag and the user name, the encrypted store for the password. An empty password removes the
    // stored entry, so nothing is left over from an earlier case.
    static void remember(const rt::Value& autoLogin, const QString& username, const QString& password)
    {
        const auto settings = os::kernel::Kernel::persistenceManager();
        settings->load();
        settings->setProperty(NewHomeView::AUTO_LOGIN, autoLogin);
        settings->setProperty(NewHomeView::USERNAME, rt::Value(username));
        settings->save();
        if (password.isEmpty())
            rt::EncryptedLocalStore::removeItem(NewHomeView::PASSWORD);
        else
            rt::EncryptedLocalStore::setItem(NewHomeView::PASSWORD, password.toUtf8());
    }
    void activate()
    {
        // The sign-in is sent on the frame after the activation, so the event alone would send
        // nothing. The settle then lets the request get under way and be answered.
        home->dispatchEvent(rt::make<rt::Event>(tk::View::VIEW_ACTIVATE));
        frame();
        settle();
    }
};

TEST_F(NewHomeViewTest, CreationSelectsTheFirstTabAndSetsUpTheVideoDisplay)
{
    open();
    EXPECT_EQ(home->destructionPolicy(), QStringLiteral("never"));
    EXPECT_EQ(home->lstNavigation()->selectedIndex(), 0);
    EXPECT_EQ(shown(), TAB_VIEWS[0]);
    // Just the first tab's view has been made at this point, not all four.
    EXPECT_EQ(home->frame()->viewNavigator()->numViews(), 1);
    // The app and the home screen must share one video display, so this compares the objects
    // themselves and not their settings.
    EXPECT_EQ(vesk->videoPlayer().objectPtr(), home->videoDisplay().get());
    const auto audio = os::ui::control::audio::AudioManager::getInstance();
    EXPECT_EQ(audio->mediaType() + u'/' + audio->streamType(), QStringLiteral("audio/live"));
}

TEST_F(NewHomeViewTest, TabTapsAndSwipesMoveBetweenTabsButNotPastTheEnds)
{
    // The column "to" is the expected index. A right swipe on tab 2 gives 2 - 1 = 1 and a left
    // swipe on tab 1 gives 1 + 1 = 2, while tabs 0 and 3 stay put when swiped outwards.
    const struct {
        const char* name;
        int from;
        double offsetX;
        double offsetY;
        int to;
    } swipes[] = {
        {"right on the first", 0, 1, 0, 0},
        {"left on the last", 3, -1, 0, 3},
        {"right", 2, 1, 0, 1},
        {"left", 1, -1, 0, 2},
        {"vertical", 1, 0, 1, 1},
    };
    open();
    tapTab(2);
    EXPECT_EQ(shown(), TAB_VIEWS[2]) << "a tap opens its tab's view";
    for (const auto& s : swipes) {
        // Each case first taps its own starting tab, so it does not depend on where the one before
        // ended.
        tapTab(s.from);
        swipe(s.offsetX, s.offsetY);
        EXPECT_EQ(home->lstNavigation()->selectedIndex(), s.to) << s.name;
        EXPECT_EQ(shown(), TAB_VIEWS[s.to]) << s.name;
    }
}

TEST_F(NewHomeViewTest, WithoutTouchEventsSwipesDoNothing)
{
    open(false);
    // With touch events on, this left swipe would lead from tab 0 to tab 1.
    swipe(-1);
    EXPECT_EQ(home->lstNavigation()->selectedIndex(), 0);
    EXPECT_EQ(shown(), TAB_VIEWS[0]);
}

TEST_F(NewHomeViewTest, ActivationSetsTheStateAndSignsInOnTheNextFrameOnlyWhenItShould)
{
    // The "remembered" case has to stay last: it leaves a person signed in, and the loop expects
    // the signed-out state at the start of each case.
    const struct {
        const char* name;
        rt::Value autoLogin;
        const char* username;
        const char* password;
        int logins;
    } cases[] = {
        {"auto sign-in off", rt::Value(false), "demo", "demo", 0},
        {"auto sign-in unset", rt::Value(), "demo", "demo", 0},
        {"no user name", rt::Value(true), "", "demo", 0},
        {"no password", rt::Value(true), "demo", "", 0},
        {"remembered", rt::Value(true), "demo", "demo", 1},
    };
    open();
    for (const auto& c : cases) {
        remember(c.autoLogin, QString::fromUtf8(c.username), QString::fromUtf8(c.password));
        logins = 0;
        // The event is sent without activate(), which would already run the next frame. The two
        // checks below need the moment in between.
        home->dispatchEvent(rt::make<rt::Event>(tk::View::VIEW_ACTIVATE));
        EXPECT_EQ(home->currentState(), NewHomeView::UNLOGIN_STATE) << c.name;
        EXPECT_EQ(logins, 0) << c.name << ": not at once";
        frame();
        settle();
        // When no sign-in is expected, 0 >= 0 holds and this returns at once. The settle after it
        // gives an unwanted sign-in time to show up before the exact count is compared.
        ASSERT_TRUE(waitUntil([&] { return logins >= c.logins; })) << c.name;
        settle();
        EXPECT_EQ(logins, c.logins) << c.name;
    }
    // This list is not cleared between the cases, so a single entry also proves that the four
    // cases before the last signed nobody in.
    EXPECT_EQ(heard, QStringList{"userAutoLogin"}) << "the remembered sign-in succeeded";
    ASSERT_TRUE(waitUntil([&] { return !VeskApplicationController::getInstance()->userPerson().isNullish(); }));
    EXPECT_EQ(home->currentState(), NewHomeView::LOGIN_STATE) << "the person's arrival shows it, with no activation";

    // Signed in: the state follows the person and nothing is sent.
    logins = 0;
    // All that an automatic sign-in needs is stored again, so the count of zero below is due to
    // the person being signed in already.
    remember(rt::Value(true), QStringLiteral("demo"), QStringLiteral("demo"));
    activate();
    EXPECT_EQ(home->currentState(), NewHomeView::LOGIN_STATE);
    EXPECT_EQ(logins, 0);

    // Signed out while shown: the sign-in area comes back at once.
    VeskApplicationController::getInstance()->setUserPerson(rt::Value::null());
    // No frame or activation comes between the change and this check, so the view must follow the
    // controller's person directly.
    EXPECT_EQ(home->currentState(), NewHomeView::UNLOGIN_STATE);
}

TEST_F(NewHomeViewTest, ASignInFromElsewhereAlsoReachesTheAppController)
{
    open();
    // The call goes straight to the security manager, without the home screen's automatic sign-in,
    // yet the app controller must still announce the success.
    SecurityManager::getInstance()->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"),
                                          QStringLiteral("demo"));
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    EXPECT_EQ(heard, QStringList{"userAutoLogin"});
}

TEST_F(NewHomeViewTest, BadCredentialsStopTheAutomaticSignIn)
{
    open();
    remember(rt::Value(true), QStringLiteral("demo"), QStringLiteral("stale"));
    activate();
    // A refused sign-in also raises LOGIN, so the counter reaches 1 although nobody is signed in.
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    EXPECT_TRUE(heard.isEmpty()) << "a fault reaches no one";
    const auto settings = os::kernel::Kernel::persistenceManager();
    EXPECT_FALSE(settings->getProperty(NewHomeView::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(NewHomeView::PASSWORD)) << "the refused password is forgotten";
    activate();
    // Both the flag and the password are gone by now, so the count stays where the refused attempt
    // left it.
    EXPECT_EQ(logins, 1) << "the next activation sends nothing";

    // A refusal of a sign-in the screen did not send reaches the app's
    // sign-in screen, whose controller forgets the remembered ones too.
    remember(rt::Value(true), QStringLiteral("demo"), QStringLiteral("demo"));
    SecurityManager::getInstance()->login(QStringLiteral("user"), QStringLiteral("qiv"), QStringLiteral("demo"),
                                          QStringLiteral("wrong"));
    // The count goes on from the first refusal, so 2 stands for this second one.
    ASSERT_TRUE(waitUntil([&] { return logins == 2; }));
    EXPECT_FALSE(settings->getProperty(NewHomeView::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(NewHomeView::PASSWORD));
}

TEST_F(NewHomeViewTest, APasswordAnEarlierVersionKeptInTheClearMovesToTheEncryptedStore)
{
    open();
    // The empty password clears the encrypted entry. The one set below in the plain settings,
    // under the same key, is then the only password the sign-in can use.
    remember(rt::Value(true), QStringLiteral("demo"), QString());
    const auto settings = os::kernel::Kernel::persistenceManager();
    settings->setProperty(NewHomeView::PASSWORD, rt::Value("demo"));
    activate();
    ASSERT_TRUE(waitUntil([&] { return logins == 1; }));
    // The password must have moved and not merely been copied: it is in the encrypted store and no
    // longer in the settings.
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(NewHomeView::PASSWORD), QByteArray("demo"));
    EXPECT_TRUE(settings->getProperty(NewHomeView::PASSWORD).isNullish());
}

// The lookup needs neither the app nor a server, so this is a plain test without the fixture.
TEST(HomeModelTest, AnInformationTypeNamesItsTab)
{
    const auto tabs = rt::ArrayList::create();
    for (const char* name : {"information", "topic", "selfMedia", "liveRoom"}) {
        auto entry = rt::make<Navigation>();
        entry->setName(QString::fromLatin1(name));
        tabs->addItem(rt::Value(entry));
    }
    const auto withoutTopic = rt::ArrayList::create();
    withoutTopic->addItem(tabs->getItemAt(0));
    // The expected index is the place of the matching name in the given list, not the type's
    // number. Type "1" finds "liveRoom" at 3, "2" finds "topic" at 1, "3" finds "information" at 0
    // and "4" finds "selfMedia" at 2. The result is -1 for the unknown type "5", and also for "2"
    // when the list has no "topic" entry.
    const struct {
        const char* type;
        std::shared_ptr<rt::ArrayList> list;
        int index;
    } cases[] = {{"1", tabs, 3},  {"2", tabs, 1}, {"3", tabs, 0},         {"4", tabs, 2},
                 {"5", tabs, -1}, {"", tabs, -1}, {"2", withoutTopic, -1}};
    const HomeModel model;
    for (const auto& c : cases)
        EXPECT_EQ(model.getNavigationSelectedIndexByInfoType(QString::fromLatin1(c.type), rt::Value(c.list)), c.index)
            << c.type;
}

} // namespace
