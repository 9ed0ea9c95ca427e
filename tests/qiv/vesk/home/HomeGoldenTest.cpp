// Screenshots of the app compared with golden images in tests/qiv/vesk/golden:
// the launch cover with three pages, and the home screen signed out and
// signed in.

#include "../VeskAppTestSupport.h"
#include "os/ui/Ui.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/zarn/content/IContentListModel.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/home/NewHomeView.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"
#include "tk/containers/Group.h"

namespace {

using qiv::vesk::Vesk;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::home::NewHomeView;

// The screen is drawn on the test clock, so a picture depends on how far the test has moved time
// and not on the speed of the machine.
struct HomeGolden : veskest::VeskScreenTest {
    // Lets the rows' tilts run to their end, so that each picture shows them at rest.
    void settleRows()
    {
        // Four passes of 300 ms move the clock by 1200 ms in all. Going in steps lets work that
        // one animation's end sets off be settled and laid out before time moves on. The last
        // settle and frame after the loop bring the final positions into the picture.
        for (int i = 0; i < 4; ++i) {
            settle();
            frame();
            clock.advance(300);
        }
        settle();
        frame();
    }
    std::shared_ptr<NewHomeView> openHome()
    {
        auto home = rt::make<NewHomeView>();
        // Opens the view in the "application" navigator. The view is returned so that the caller
        // can read its state and send it events.
        os::ui::Ui::viewManager()->open(rt::Value(home), rt::Value(QStringLiteral("application")));
        settle();
        return home;
    }
};

TEST_F(HomeGolden, TheLaunchCoverWithThreePages)
{
    openHome();
    QStringList entries;
    // The first arg() fills both places of %1 with the page number and the second fills %2 with
    // the folder, so page 2 gets contentId "2" and an image path ending in launch/2.png.
    for (int page = 1; page <= 3; ++page)
        entries << QStringLiteral(R"({"contentType": "sp", "contentId": "%1", "image": "%2/%1.png"})")
                       .arg(page)
                       .arg(QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/static/launch"));
    entries << QStringLiteral(R"({"contentType": "home"})");
    // The operation is given its result by hand, so the pages come from this test and not from a
    // server.
    auto operation = rt::make<os::ui::rpc::Operation>(nullptr, Vesk::GET_HOME_PAGE_LIST);
    operation->setResult(rt::Json::parse(u'[' + entries.join(u',') + u']'));
    // The event's own values are null, so the handler has to take the list from the operation.
    vesk->homePageListResultHandler(rt::makeEvent<os::ui::event::ServiceEvent>(
        os::ui::event::ServiceEvent::RESULT, rt::Value::null(), rt::Value::null(), operation));
    settle();
    expectGolden(screen->renderToImage(), "launch_cover_three_pages");
}

TEST_F(HomeGolden, TheHomeScreenSignedOutAndSignedIn)
{
    const auto home = openHome();
    // The first tab's column lists the articles (their pictures stay the default here).
    const auto articles = qiv::vesk::model::VeskApplicationModel::getInstance()
                              ->bestInformationModel()
                              .as<os::zarn::content::IContentListModel>();
    ASSERT_TRUE(articles);
    // The articles arrive from the server. Without this wait the picture could show an empty
    // column.
    ASSERT_TRUE(waitUntil([&] { return articles->contentList() && articles->contentList()->length() > 0; }));
    settleRows();
    EXPECT_EQ(home->currentState(), NewHomeView::UNLOGIN_STATE);
    expectGolden(screen->renderToImage(), "home_unlogin_state");

    // Sets the person directly, with no sign-in request, so the picture does not depend on an
    // answer to one.
    VeskApplicationController::getInstance()->setUserPerson(
        rt::Value(rt::PlainObject::create({{QStringLiteral("owner"), rt::Value(QStringLiteral("demo"))}})));
    home->dispatchEvent(rt::make<rt::Event>(tk::View::VIEW_ACTIVATE));
    // The rows may move again after the activation, so they are brought to rest a second time
    // before the picture is taken.
    settleRows();
    EXPECT_EQ(home->currentState(), NewHomeView::LOGIN_STATE);
    expectGolden(screen->renderToImage(), "home_login_state");
}

} // namespace
