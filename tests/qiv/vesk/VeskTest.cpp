// The main class: its settings, the launch cover fed by "getHomePageList",
// the pager's taps and scrolls, the application modules' set-up and the
// update check on every application model.

#include "qiv/vesk/Vesk.h"

#include "VeskAppTestSupport.h"
#include "devserver/ServiceException.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ITheme.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/update/ApplicationUpdater.h"
#include "os/zarn/controller/ApplicationController.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

namespace {

using qiv::vesk::Vesk;
using veskest::VeskAppTest;

// A reply of "getHomePageList" as its operation brings it.
rt::EventPtr reply(const QString& json)
{
    // The list travels on the operation, as the event's own two values are null; the handler has
    // to read it from there.
    auto operation = rt::make<os::ui::rpc::Operation>(nullptr, Vesk::GET_HOME_PAGE_LIST);
    operation->setResult(rt::Json::parse(json));
    return rt::makeEvent<os::ui::event::ServiceEvent>(os::ui::event::ServiceEvent::RESULT, rt::Value::null(),
                                                      rt::Value::null(), operation);
}

// Pages count from zero.
rt::EventPtr scrolledTo(int page)
{
    return rt::makeEvent<os::kernel::event::ActionEvent>(qiv::vesk::components::ImageGallery::SCROLLER_INDEX_CHANGED,
                                                         rt::Value(page));
}

// Returns -1 when the pager has no list at all, which differs from 0 for a list without pages: a
// launch list with only a "home" entry gives 0, an empty one leaves -1.
int pages(const Vesk& vesk)
{
    const auto list = vesk.imagePager()->dataProvider();
    return list ? list->length() : -1;
}

TEST_F(VeskAppTest, TheSettingsAndTheGlobalStyle)
{
    vesk = rt::make<Vesk>();
    // Read before setServer() replaces the default.
    EXPECT_EQ(vesk->server().toString(), Vesk::DEFAULT_SERVER) << "http, port 2391, /vesk";
    // The address is set before show(), because showing initialises the app and it should talk to
    // the test's server from the start.
    vesk->setServer(rt::Value(server.baseUrl()));
    show(vesk);
    EXPECT_EQ(vesk->version(), QStringLiteral("4.0.3"));
    EXPECT_EQ(vesk->applicationDPI(), 160);
    EXPECT_EQ(vesk->name(), QStringLiteral("vesk"));
    EXPECT_EQ(vesk->profile(), QStringLiteral("mobile"));
    EXPECT_TRUE(vesk->classification().isEmpty());
    EXPECT_TRUE(vesk->domain().isEmpty()) << "the domain comes only from the settings or the boot reply";
    ASSERT_EQ(vesk->coverContent()->length(), 1);
    // Compares identity: the cover has to hold this very group, since the tests show and hide the
    // cover through it.
    EXPECT_EQ(vesk->coverContent()->items()[0].objectPtr(), vesk->group().get());
    EXPECT_FALSE(vesk->group()->visible());
    EXPECT_FALSE(vesk->btn()->visible());
    EXPECT_EQ(vesk->btn()->label(), QStringLiteral("跳过"));
    EXPECT_EQ(vesk->userPerson().isNull(), true);

    const auto* global = tk::StyleManager::getInstance().getStyleDeclaration(QStringLiteral("global"));
    ASSERT_TRUE(global);
    EXPECT_EQ(global->getStyle(QStringLiteral("contentBackgroundAlpha")).toNumber(), 0);
    const QString families = global->getStyle(QStringLiteral("fontFamily")).toString();
    // Only both ends of the list are pinned. Order matters in a font family list, as earlier names
    // are preferred.
    EXPECT_TRUE(families.startsWith(QStringLiteral("小米兰亭,droid sans fallback,msyh,")));
    EXPECT_TRUE(families.endsWith(QStringLiteral(",Arial,Helvetica,STHeiti-Light")));

    const auto application = os::ui::Surface::applicationController();
    ASSERT_TRUE(application);
    EXPECT_EQ(application->theme()->css(), Vesk::THEME_CSS) << "the app draws in the flat theme";

    const auto modules = os::zarn::controller::ApplicationController::getInstance();
    EXPECT_TRUE(modules->checkVersion());
    EXPECT_TRUE(modules->useAudit());
    // The modules get "user" and "vesk" although the app's own classification and domain are still
    // empty above.
    EXPECT_EQ(modules->classification() + u'/' + modules->domain() + u'/' + modules->version(),
              QStringLiteral("user/vesk/4.0.3"))
        << "configured at initialisation";
}

TEST_F(VeskAppTest, TheLaunchListShowsItsPagesAndTheSkipButtonByItsRules)
{
    // Only "sp" entries become pages, so the second row's five entries give three. The skip button
    // shows at once when the list has exactly one "home", and after a scroll only on the last
    // page: with three pages that is page 2, with a single page it is page 0. An empty or null
    // list leaves the cover hidden and the pager without a list.
    const struct {
        const char* name;
        const char* entries;
        bool cover;
        int pages;
        bool skipAtOnce;
        // Skip visible after a scroll ends on page 0, 1, 2.
        std::vector<bool> afterScroll;
    } cases[] = {
        {"one page, no home", R"([{"contentType": "sp", "contentId": "7"}])", true, 1, false, {true}},
        {"several pages and one home",
         R"([{"contentType": "sp", "contentId": "1"}, {"contentType": "home"}, {"contentType": "sp"},
             {"contentType": "ad"}, {"contentType": "sp"}])",
         true,
         3,
         true,
         {false, false, true}},
        {"two homes",
         R"([{"contentType": "sp"}, {"contentType": "home"}, {"contentType": "home"}])",
         true,
         1,
         false,
         {true}},
        {"only home", R"([{"contentType": "home"}])", true, 0, true, {}},
        {"empty", "[]", false, -1, false, {}},
        {"null", "null", false, -1, false, {}},
    };
    start();
    for (const auto& c : cases) {
        // All rows share one app, so cover, button, entries and pager go back to their starting
        // state first. Otherwise the "empty" row would find the list of the row before it instead
        // of -1.
        vesk->group()->setVisible(false);
        vesk->btn()->setVisible(false);
        vesk->homePages()->items().clear();
        vesk->imagePager()->setDataProvider(nullptr);
        vesk->homePageListResultHandler(reply(QString::fromUtf8(c.entries)));
        EXPECT_EQ(vesk->group()->visible(), c.cover) << c.name;
        EXPECT_EQ(pages(*vesk), c.pages) << c.name;
        EXPECT_EQ(vesk->btn()->visible(), c.skipAtOnce) << c.name;
        for (std::size_t page = 0; page < c.afterScroll.size(); ++page) {
            // A scroll overrides the first decision: in the second row the button shows at once,
            // goes on page 0 and returns on page 2.
            vesk->imagePager()->dispatchEvent(scrolledTo(static_cast<int>(page)));
            EXPECT_EQ(vesk->btn()->visible(), c.afterScroll[page]) << c.name << " page " << page;
        }
    }
}

TEST_F(VeskAppTest, TheLaunchListComesFromTheServerAndAFaultLeavesTheCoverHidden)
{
    // Registered before start(), so that the request made at launch finds it.
    server.destinations().add(
        Vesk::HOME_PAGE_SERVICE, Vesk::GET_HOME_PAGE_LIST, [this](const rt::ValueList&, devserver::Session&) {
            // The second entry has no image and still counts as a page.
            return rt::Json::parse(QStringLiteral(
                                       R"([{"contentType": "sp", "contentId": "1", "image": "%1/launch/1.png"},
                                          {"contentType": "sp", "contentId": "2"}])")
                                       .arg(server.baseUrl()));
        });
    start();
    // The reply arrives over a real connection, so the test has to turn the loop until the cover
    // appears.
    ASSERT_TRUE(waitUntil([&] { return vesk->group()->visible(); }));
    EXPECT_EQ(pages(*vesk), 2);
    // No "home" entry, and no scroll has reached the last page yet.
    EXPECT_FALSE(vesk->btn()->visible());
}

TEST_F(VeskAppTest, AFaultOfTheLaunchListLeavesTheCoverHidden)
{
    // Proves that the request reached the server. A hidden cover alone would also be seen if the
    // app had never asked.
    bool asked = false;
    server.destinations().add(Vesk::HOME_PAGE_SERVICE, Vesk::GET_HOME_PAGE_LIST,
                              [&asked](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  asked = true;
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("down"));
                              });
    start();
    ASSERT_TRUE(waitUntil([&] { return asked; }));
    // The flag is set before the fault is thrown, so the fault still has to travel back and be
    // handled before the checks mean anything.
    settle();
    EXPECT_FALSE(vesk->group()->visible());
    EXPECT_EQ(pages(*vesk), -1);
}

TEST_F(VeskAppTest, TapsHideTheCoverAndATappedPageOpensItsPost)
{
    start();
    // The application model comes first, so that the navigator has its home screen before the
    // views are counted.
    deliverModel();
    frame();
    const auto root = std::dynamic_pointer_cast<os::ui::mvc::Navigator>(vesk->navigator());
    ASSERT_TRUE(root);
    // The count is compared relatively, so the test does not depend on how many views the app
    // starts with.
    const int before = root->numViews();

    // The skip button only hides.
    vesk->homePageListResultHandler(reply(R"([{"contentType": "sp", "contentId": "41"}, {"contentType": "home"}])"));
    vesk->btn()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(vesk->group()->visible());
    EXPECT_EQ(root->numViews(), before);

    // A tap with no page selected only hides.
    vesk->group()->setVisible(true);
    // The click goes straight to the pager without a press on a page, so nothing gets selected
    // although the list still holds post 41.
    vesk->imagePager()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(vesk->group()->visible());
    EXPECT_EQ(root->numViews(), before);

    // A finger on the page: the post opens over the home screen.
    vesk->group()->setVisible(true);
    // Gives the cover a frame after it is shown again, before its position is taken and the finger
    // comes down.
    frame();
    // 180 and 320 are half of a 360 x 640 screen; the point is turned into stage coordinates
    // because the mouse calls take those.
    const QPointF centre = vesk->imagePager()->localToGlobal(QPointF(180, 320));
    stage->mouseDown(centre.x(), centre.y());
    stage->mouseUp(centre.x(), centre.y());
    frame();
    EXPECT_FALSE(vesk->group()->visible());
    // Asserted, not just expected, because the next line takes the active view to be the new post.
    ASSERT_EQ(root->numViews(), before + 1);
    const auto post = std::dynamic_pointer_cast<qiv::vesk::selfmedia::view::SelfMediaHtmlView>(root->activeView());
    ASSERT_TRUE(post);
    // The entry's contentId reaches the post view as its "id".
    EXPECT_EQ(post->data().get(QStringLiteral("id")).toString(), QStringLiteral("41"));
}

TEST_F(VeskAppTest, EveryApplicationModelRunsTheUpdateCheck)
{
    start();
    const auto updater = os::ui::update::ApplicationUpdater::getInstance();
    const QString published =
        QStringLiteral("<user><application name=\"vesk\" version=\"4.0.4\" release=\"1\"><upgrade>"
                       "<update os=\"linux\" url=\"http://127.0.0.1:1/vesk.apk\"/></upgrade></application></user>");
    deliverModel(published);
    EXPECT_TRUE(updater->versionChanged()) << "4.0.4 is newer than 4.0.3";
    // Cleared by hand, so that the second check passes only if the second model runs the
    // comparison again.
    updater->setVersionChanged(false);
    deliverModel(published);
    EXPECT_TRUE(updater->versionChanged()) << "checked again after a sign-in's model";
}

} // namespace
